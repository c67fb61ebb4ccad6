/*
 * Checks what the explorer draws before it receives a key: its composed labels, its start screen
 * and its filled areas. The label test rebuilds each expected picture from kGlyphs, through small
 * predicates that take pixel coordinates and nest in one another. The start screen tests each
 * build a Session, whose construction draws the screen, and then read single pixels, text cells or
 * colour counts from it.
 */
#include <gtest/gtest.h>

#include "tests/explorer/scripted_console.h"

namespace explorer {
namespace {

// The high bit of a row's byte is its leftmost pixel. Coordinates outside the 8 by 16 cell read as
// unset, so callers can shift a glyph by plain subtraction.
bool GlyphHas(char character, int x, int y) {
  return x >= 0 && x < 8 && y >= 0 && y < 16 && kGlyphs[int(character)][y] & 0x80 >> x;
}

// Compares the sizes first and then each pixel: where the predicate holds the image must have 15,
// with all four planes set, and elsewhere 0. The first mismatch ends the scan and is named.
template <typename Predicate>
testing::AssertionResult Is(const PlanarImage& image, int width, int height, Predicate is_set) {
  if (image.Width() != width || image.Height() != height)
    return testing::AssertionFailure() << "size";
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (image.Pixel(x, y) != (is_set(x, y) ? 15 : 0)) {
        return testing::AssertionFailure() << "pixel " << x << ", " << y;
      }
    }
  }
  return testing::AssertionSuccess();
}

bool TextHas(std::string_view text, int x, int y) {
  return x / 8 < std::ssize(text) && GlyphHas(text[x / 8], x % 8, y);
}

bool RatioHas(char subscript, int x, int y) {
  // An 'e' raised two rows, joined with the same glyph turned half round about (pivot, 6). Both
  // halves use column pivot, so kappa(8) spans columns 1 to 15.
  const auto kappa = [&](int pivot) {
    return GlyphHas('e', x - pivot, y + 2) || GlyphHas('e', pivot - x, 14 - y);
  };
  return kappa(8) || GlyphHas(subscript, x - 16, y - 5) || GlyphHas('/', x - 25, y + 1) ||
         kappa(40) || GlyphHas('1', x - 48, y - 5);
}

TEST(Labels, AreComposedOfTheirGlyphs) {
  Screen screen;
  const RatioLabels ratios = MakeRatioLabels(screen);
  const AxisLabels axes = MakeAxisLabels(screen, ratios);
  const BigDigits digits = MakeBigDigits(screen);
  EXPECT_TRUE(SamePixels(screen, Screen()));

  // The nine letters take 72 columns and the ratio starts at column 80. Negative x must be stopped
  // here, because TextHas would index before its text from x = -8 down.
  const auto title = [](char subscript, int x, int y) {
    return x >= 0 && (TextHas("PARAMETER", x, y) || RatioHas(subscript, x - 80, y));
  };
  EXPECT_TRUE(Is(ratios.ratioLabel2, 65, 19, [](int x, int y) { return RatioHas('2', x, y); }));
  EXPECT_TRUE(Is(ratios.ratioLabel3, 65, 19, [](int x, int y) { return RatioHas('3', x, y); }));
  EXPECT_TRUE(
      Is(axes.horizontalAxisLabel, 144, 17, [&](int x, int y) { return title('2', x, y); }));
  // The title turned a quarter to the left: row 143 shows its column 0, and rows 144 to 148 give
  // negative columns, which must be blank.
  EXPECT_TRUE(
      Is(axes.verticalAxisLabel, 17, 149, [&](int x, int y) { return title('3', 143 - y, x); }));
  EXPECT_TRUE(
      Is(axes.maximumLabel, 121, 14, [](int x, int y) { return TextHas("maximum at x=0", x, y); }));
  // Halving both coordinates makes each glyph pixel a 2 by 2 block.
  EXPECT_TRUE(
      Is(digits.bigDigit1, 16, 32, [](int x, int y) { return GlyphHas('1', x / 2, y / 2); }));
}

TEST(StartScreen, HasItsLandmarks) {
  const struct {
    const char* what;
    Point point;
    Colour colour;
  } landmarks[] = {
      {"screen frame", {638, 1}, kCyan},
      {"chart border", {47, 441}, kForeground},
      {"border above the upper branch", {344, 39}, kForeground},
      {"start of the branches", {246, 241}, kGreen},
      {"k3 = 2 over the lower branch", {295, 240}, kForeground},
      {"k2 = 2 over the lower branch", {318, 227}, kForeground},
      {"upper branch over k2 = 2", {318, 84}, kLightGreen},
      {"legend disk, left end", {190, 424}, kLightMagenta},
      {"right of the legend disk", {203, 424}, kBlack},
      {"6-minimum disk", {285, 157}, kLightMagenta},
      {"last dot", {277, 157}, kForeground},
      {"dot on the line k3 = 2", {186, 239}, kForeground},
      {"first dot, over the border", {159, 38}, kForeground},
      {"cursor centre", {210, 60}, kForeground},
      {"cursor ring", {222, 60}, kForeground},
      {"values box", {466, 156}, kForeground},
      {"no stray tip of a slash", {470, 178}, kBlack},
      {"bottom of the well", {453, 388}, kForeground},
      {"level 1", {338, 286}, kLightMagenta},
      {"level 2", {453, 298}, kBrown},
      {"level 3", {568, 345}, kLightRed},
  };
  const Session session;
  for (const auto& [what, point, colour] : landmarks) {
    EXPECT_EQ(session.screen.ReadPixel(point), colour) << what;
  }
  EXPECT_EQ(session.screen.Rgb(kBlack), 0u);
}

TEST(StartScreen, HasItsTexts) {
  const struct {
    int row, column;
    std::string text;
  } texts[] = {
      {2, 19, "3-Level Potential Parameters (scanning map)"},
      {29, 7, "1"},
      {29, 40, "2"},
      {29, 74, "3"},
      {30, 24, "Esc - "},
      {26, 24, "1,2,3 - minima"},
      {11, 63, "= 0.1000"},
      {12, 63, "= 1.0000"},
      {13, 63, "= 1.6000"},
      {14, 63, "= 2.9000"},
      {17, 46, "Potential & Energy Levels"},
  };
  const Session session;
  for (const auto& [row, column, text] : texts) {
    EXPECT_EQ(TextAt(session.screen, row, column, text.size()), text);
  }
}

TEST(StartScreen, NoFillLeaks) {
  const Session session;
  // The areas of the branches' bands and of the two disks, legend included.
  const struct {
    Colour colour;
    int least, most;
  } areas[] = {{kGreen, 1200, 2000}, {kLightGreen, 600, 1000}, {kLightMagenta, 500, 620}};
  // A fill that leaks would exceed its upper bound, and one that stops early would miss the lower.
  for (const auto [colour, least, most] : areas) {
    const int area = std::ranges::count(session.screen.Pixels(), colour);
    EXPECT_TRUE(area >= least && area <= most) << "colour " << +colour << " covers " << area;
  }
}

}  // namespace
}  // namespace explorer
