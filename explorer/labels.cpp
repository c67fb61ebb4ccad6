/*
 * Builds the label images by printing text at the screen's origin, rearranging its pixels and
 * cutting out the result. The screen is the shared work surface, so each step depends on what the
 * one before left there. The ratio labels come first because the axis titles include them.
 */
#include "explorer/labels.h"

#include "explorer/screen/glyphs.h"

namespace explorer {
namespace {

constexpr Point kOrigin = {0, 0};
constexpr Point kCellEnd = {kCellWidth - 1, kCellHeight - 1};
constexpr Point kAxisStripEnd = {143, 16};

// Calls plot(x, y) for every set pixel from the origin to the given corner.
template <typename Plot>
void ForEachSetPixel(const Screen& screen, Point last, Plot plot) {
  // The callbacks draw on the same screen while it is scanned, so they must plot outside the
  // scanned area or their own pixels would be read back.
  for (int x = 0; x <= last.x; ++x) {
    for (int y = 0; y <= last.y; ++y) {
      if (screen.ReadPixel({x, y}) != kBlack) plot(x, y);
    }
  }
}

// Puts a character at any pixel, off the text grid.
void PutCharacter(Screen& screen, std::string_view character, Point place, PutAction action) {
  screen.PrintAt(1, 1, character);
  screen.PutImage(place, screen.GetImage(kOrigin, kCellEnd), action);
}

void ComposeAxisTitle(Screen& screen, std::string_view text, const PlanarImage& ratio) {
  screen.ClearScreen();
  screen.PrintAt(1, 1, text);
  screen.PutImage({80, 0}, ratio, PutAction::kCopy);
}

// Does not clear first. Both texts have 14 characters, so the second covers the first; a shorter
// one would leave the first one's tail in the image.
PlanarImage MakeRegionLabel(Screen& screen, std::string_view text) {
  screen.PrintAt(1, 1, text);
  return screen.GetImage(kOrigin, {120, 13});
}

// Doubles the cell at the origin into the block to its right.
void EnlargeGlyph(Screen& screen) {
  ForEachSetPixel(screen, kCellEnd, [&](int x, int y) {
    // The last column, x = kCellWidth - 1, fills up to 3 * kCellWidth - 1, which is where
    // MakeBigDigit's cut ends.
    const Point block = {kCellWidth + 2 * x, 2 * y};
    screen.DrawLine(block, {block.x + 1, block.y + 1}, kForeground, LineKind::kFilledBox);
  });
}

PlanarImage MakeBigDigit(Screen& screen, std::string_view digit) {
  screen.PrintAt(1, 1, digit);
  EnlargeGlyph(screen);
  PlanarImage image = screen.GetImage({kCellWidth, 0}, {3 * kCellWidth - 1, 2 * kCellHeight - 1});
  // Only set pixels are enlarged, so the blocks of this digit would otherwise show through the
  // next.
  screen.ClearScreen();
  return image;
}

}  // namespace

RatioLabels MakeRatioLabels(Screen& screen) {
  constexpr Point kPivot = {24, 8};  // of the half turn
  constexpr Point kSubscript = {32, 7};
  constexpr Point kLabelStart = {16, 2};
  constexpr Point kLabelEnd = {80, 20};

  screen.ClearScreen();
  screen.PrintAt(1, 1, "e");
  ForEachSetPixel(screen, kCellEnd, [&](int x, int y) {
    screen.PlotPixel({kPivot.x + x, y});
    // The pixel (3, 5) goes to (27, 5) above and to (21, 11) here.
    screen.PlotPixel({kPivot.x - x, 2 * kPivot.y - y});
  });
  screen.PutImage({48, 0}, screen.GetImage({16, 0}, {32, 13}), PutAction::kXor);
  PutCharacter(screen, "2", kSubscript, PutAction::kXor);
  PutCharacter(screen, "/", {41, 1}, PutAction::kXor);
  PutCharacter(screen, "1", {64, 7}, PutAction::kXor);

  RatioLabels labels;
  labels.ratioLabel2 = screen.GetImage(kLabelStart, kLabelEnd);
  // A copy replaces the 2, where an XOR would mix both digits. The cut starts at x = 16 to leave
  // out the character printed at the origin.
  PutCharacter(screen, "3", kSubscript, PutAction::kCopy);
  labels.ratioLabel3 = screen.GetImage(kLabelStart, kLabelEnd);
  return labels;
}

AxisLabels MakeAxisLabels(Screen& screen, const RatioLabels& ratios) {
  AxisLabels labels;

  // Turned a quarter counter-clockwise, into the space below the strip.
  ComposeAxisTitle(screen, "PARAMETER ", ratios.ratioLabel3);
  // The strip's left end, x = 0, lands on row 160 and its right end, x = 143, on row 17, just
  // below the strip's last row 16.
  ForEachSetPixel(screen, kAxisStripEnd, [&](int x, int y) { screen.PlotPixel({y, 160 - x}); });
  labels.verticalAxisLabel = screen.GetImage({0, 17}, {16, 165});

  ComposeAxisTitle(screen, "PARAMETER  ", ratios.ratioLabel2);
  labels.horizontalAxisLabel = screen.GetImage(kOrigin, kAxisStripEnd);

  screen.ClearScreen();
  labels.minimumLabel = MakeRegionLabel(screen, "minimum at x=0");
  labels.maximumLabel = MakeRegionLabel(screen, "maximum at x=0");
  screen.ClearScreen();
  return labels;
}

BigDigits MakeBigDigits(Screen& screen) {
  // A braced list is evaluated from left to right, so the digits take turns at the origin. The
  // order must match the fields of BigDigits.
  return {MakeBigDigit(screen, "3"), MakeBigDigit(screen, "1"), MakeBigDigit(screen, "2")};
}

}  // namespace explorer
