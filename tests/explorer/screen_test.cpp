/*
 * Drives Screen directly, without an explorer, through text, number formats, fills, images and the
 * palette, and checks the outcome by pixels, by bytes or with TextAt. TextAt recognises characters
 * by their shape, so the first test, which demands distinct glyphs, supports those that read text
 * back. The last test runs a real shell command through Console.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <utility>

#include "explorer/screen/fatal_error.h"
#include "tests/explorer/scripted_console.h"
#include "tests/support/scratch_directory.h"

namespace explorer {
namespace {

int Count(const Screen& screen, Colour colour) {
  return std::ranges::count(screen.Pixels(), colour);
}

TEST(Screen, TheFontHasADistinctGlyphForEveryCharacter) {
  std::set<std::vector<std::uint8_t>> shapes;
  for (const auto& glyph : kGlyphs) shapes.emplace(std::begin(glyph), std::end(glyph));
  EXPECT_EQ(shapes.size(), 95u + 4);
  EXPECT_EQ(kGlyphs[int('1')][11], 0b0111'1110);  // the foot that the values box redraws
}

TEST(Screen, TextPaintsWholeCellsUnclippedAndScrollsOnTheLastRow) {
  Screen screen;
  screen.DrawLine({0, 0}, {639, 479}, kGreen, LineKind::kFilledBox);
  screen.SetViewport({300, 300}, {310, 310}, kGreen);
  screen.LocateText(30, 3);
  screen.PrintText(std::string("ab") + kHomeCursor);
  // PrintText ends its line, so after the home position this lands on row 2. The seven printed
  // cells lie outside the viewport, yet they must be painted.
  screen.PrintText("row 2");
  screen.ResetViewport();
  EXPECT_EQ(Count(screen, kGreen), 640 * 480 - 7 * 8 * 16);
  EXPECT_EQ(TextAt(screen, 30, 3, 2), "ab");

  screen.LocateText(30, 1);
  // Ending a line on row 30 moves everything up by one row and clears the last one.
  screen.PrintText("");
  EXPECT_EQ(TextAt(screen, 29, 3, 2), "ab");
  EXPECT_EQ(TextAt(screen, 1, 1, 5), "row 2");
  EXPECT_EQ(screen.ReadPixel({639, 464}), kBlack);
}

TEST(Screen, NumbersAreRoundedToThePicture) {
  // 1.03125 is exact in binary and lies halfway, so it shows that such a tie rounds up; 2.99996
  // carries into the whole part.
  const std::pair<float, const char*> cases[] = {{1, "1.0000"},
                                                 {0.1f / 16, "0.0063"},
                                                 {0.1f / 64, "0.0016"},
                                                 {2.99996f, "3.0000"},
                                                 {1.03125f, "1.0313"}};
  for (const auto& [number, text] : cases) {
    Screen screen;
    screen.PrintNumberFormatted("#.####", number);
    EXPECT_EQ(TextAt(screen, 1, 1, 6), text);
  }
}

TEST(Screen, AFillStaysInsideItsCircleAndTheViewport) {
  for (int radius = 1; radius <= 12; ++radius) {
    Screen screen;
    screen.SetViewport({50, 100}, {150, 200}, kForeground);
    screen.PlotPixel({100, 100}, kGreen);  // the fill's own colour is no border
    screen.DrawCircle({100, 100}, radius, kCyan);
    screen.FloodFill({100, 100}, kGreen, kCyan);
    EXPECT_EQ(screen.ReadPixel({100, 99}), -1);
    screen.ResetViewport();
    for (int y = 85; y <= 115; ++y) {
      for (int x = 85; x <= 115; ++x) {
        const int pixel = screen.ReadPixel({x, y});
        const double outside = std::hypot(x - 100, y - 100) - radius;
        // Row 99 is the viewport's border, and what lies above it stays black. Cyan may replace
        // the expected colour within 0.6 of the circle: for radius 5, (104, 104) is 0.657 outside
        // and must be black.
        const int expected = y == 99 ? kForeground : y < 99 || outside > 0 ? kBlack : kGreen;
        ASSERT_TRUE(pixel == expected || (pixel == kCyan && y >= 100 && std::abs(outside) < 0.6))
            << "radius " << radius << " at " << x << ", " << y;
      }
    }
  }
}

TEST(Screen, ImagesAreBitPlanesAndCombineByTheirAction) {
  Screen screen;
  screen.PlotPixel({0, 0}, 0b0101);
  screen.PlotPixel({8, 1}, 0b1000);
  const PlanarImage image = screen.GetImage({0, 0}, {8, 1});
  // Width 9 and height 2 as words, then for each row four planes of two bytes, the lowest colour
  // bit first. Colour 5 at (0, 0) sets 0x80 in planes 0 and 2, and colour 8 at (8, 1) sets the
  // last byte.
  const std::uint8_t bytes[] = {9, 0, 2, 0, 0x80, 0, 0, 0, 0x80, 0,
                                0, 0, 0, 0, 0,    0, 0, 0, 0,    0x80};
  EXPECT_TRUE(std::ranges::equal(image.Bytes(), bytes));

  const std::pair<PutAction, int> actions[] = {{PutAction::kOr, 0b0111},
                                               {PutAction::kAnd, 0b0001},
                                               {PutAction::kXor, 0b0110},
                                               {PutAction::kCopy, 0b0101},
                                               {PutAction::kInvertedCopy, 0b1010}};
  for (const auto& [action, result] : actions) {
    screen.PlotPixel({631, 478}, 0b0011);
    screen.PutImage({631, 478}, image, action);
    EXPECT_EQ(screen.ReadPixel({631, 478}), result);
  }
  EXPECT_THROW(screen.PutImage({632, 478}, image, PutAction::kCopy), FatalError);
  EXPECT_THROW(screen.GetImage({-1, 0}, {8, 1}), FatalError);
}

TEST(Screen, ThePaletteCanBeChangedAndReset) {
  Screen screen;
  // An entry has red in its lowest byte and blue in its third, each up to 63: red 8 becomes 0x20
  // and blue 63 becomes 0xFF.
  screen.SetPaletteEntry(kBrown, 8 + 65536 * 63);
  EXPECT_EQ(screen.Rgb(kBrown), 0x2000FFu);
  screen.ResetPalette();
  EXPECT_EQ(screen.Rgb(kBrown), 0xAA5500u);
}

TEST(Console, WaitsForAShellCommandAndIgnoresItsOutcome) {
  const support::ScratchDirectory directory;
  // The qualified call bypasses the logging override. The file is created after the pause, so it
  // is there only if the call waited.
  ScriptedConsole().Console::RunShellCommand("sleep 0.1; : > done; exit 127");
  EXPECT_TRUE(std::filesystem::exists("done"));
}

}  // namespace
}  // namespace explorer
