/*
 * Keeps one colour index per pixel and turns text, shapes and images into changes of those
 * indices. They become RGB only in Rgb, so a new palette entry also applies to what was drawn
 * before. Lines, boxes and circles go through PlotPixel, which clips them to the viewport, while
 * FloodFill tests the viewport itself. Text ignores the viewport and continues from a cursor that
 * lasts from call to call. Images are checked as a whole before a pixel is read or painted.
 */
#include "explorer/screen/screen.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "explorer/screen/fatal_error.h"
#include "explorer/screen/glyphs.h"
#include "platform/arithmetic/arithmetic.h"

namespace explorer {
namespace {

constexpr int kTextRows = Screen::kHeight / kCellHeight;
constexpr int kTextColumns = Screen::kWidth / kCellWidth;
constexpr Point kTopLeft = {0, 0};
constexpr Point kBottomRight = {Screen::kWidth - 1, Screen::kHeight - 1};

constexpr std::uint32_t kFullIntensity = 63;

constexpr std::uint32_t Mix(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return red + 256 * green + 65536 * blue;
}

constexpr std::array<std::uint32_t, Screen::kColours> kDefaultPalette = {
    Mix(0, 0, 0),    Mix(0, 0, 42),   Mix(0, 42, 0),   Mix(0, 42, 42),
    Mix(42, 0, 0),   Mix(42, 0, 42),  Mix(42, 21, 0),  Mix(42, 42, 42),
    Mix(21, 21, 21), Mix(21, 21, 63), Mix(21, 63, 21), Mix(21, 63, 63),
    Mix(63, 21, 21), Mix(63, 21, 63), Mix(63, 63, 21), Mix(63, 63, 63),
};

Colour Combine(Colour screen, Colour image, PutAction action) {
  switch (action) {
    case PutAction::kOr:
      return screen | image;
    case PutAction::kAnd:
      return screen & image;
    case PutAction::kXor:
      return screen ^ image;
    case PutAction::kInvertedCopy:
      // Flips the four colour bits: 5 becomes 10.
      return image ^ (Screen::kColours - 1);
    case PutAction::kCopy:
      break;
  }
  return image;
}

}  // namespace

Point NearestPixel(float x, float y) { return {arithmetic::Round(x), arithmetic::Round(y)}; }

Screen::Area::Area(Point corner, Point opposite)
    : left(std::min(corner.x, opposite.x)),
      top(std::min(corner.y, opposite.y)),
      right(std::max(corner.x, opposite.x)),
      bottom(std::max(corner.y, opposite.y)) {}

bool Screen::Area::Contains(Point point) const {
  return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
}

Screen::Screen()
    : pixels_(kWidth * kHeight), palette_(kDefaultPalette), viewport_(kTopLeft, kBottomRight) {}

void Screen::ClearScreen() {
  std::ranges::fill(pixels_, kBlack);
  LocateText(1, 1);
}

// Text

void Screen::LocateText(int row, int column) {
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) {
    throw FatalError(kIllegalFunctionCall);
  }
  text_row_ = row;
  text_column_ = column;
}

void Screen::PrintText(std::string_view text, LineEnd line_end) {
  for (const char character : text) {
    if (character == kHomeCursor) {
      LocateText(1, 1);
    } else {
      PrintCharacter(character);
    }
  }
  if (line_end == LineEnd::kYes) EndLine();
}

void Screen::PrintAt(int row, int column, std::string_view text, LineEnd line_end) {
  LocateText(row, column);
  PrintText(text, line_end);
}

void Screen::PrintNumberFormatted(std::string_view picture, float number) {
  const int decimals = picture.size() - picture.find('.') - 1;
  const long double scale = std::pow(10.0L, decimals);
  std::ostringstream text;  // left to itself it would round a half to even, not up
  // With "#.##", 0.125 becomes 12.5, then 13, then 0.13. The width is a minimum, so a longer
  // number is printed in full.
  text << std::fixed << std::setprecision(decimals) << std::setw(picture.size())
       << std::round(number * scale) / scale;
  PrintText(text.str());
}

void Screen::PrintCharacter(char character) {
  // After the last cell the column stays at 81 until another character comes, so a full line
  // followed by a line end takes one row, not two.
  if (text_column_ > kTextColumns) EndLine();
  // The cast keeps the index from going negative where char is signed.
  const auto& glyph = kGlyphs[static_cast<unsigned char>(character) % kGlyphCount];
  const int left = (text_column_ - 1) * kCellWidth;
  const int top = (text_row_ - 1) * kCellHeight;
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      At(left + x, top + y) = glyph[y] & 0x80 >> x ? kForeground : kBlack;
    }
  }
  ++text_column_;
}

void Screen::EndLine() {
  text_column_ = 1;
  if (text_row_ < kTextRows) {
    ++text_row_;
  } else {
    // shift_left returns the end of what it moved, so the fill blanks just the 16 pixel rows
    // uncovered at the bottom. Drawings move up with the text.
    std::fill(std::shift_left(pixels_.begin(), pixels_.end(), kCellHeight * kWidth), pixels_.end(),
              kBlack);
  }
}

// Drawing

void Screen::PlotPixel(Point point, Colour colour) {
  if (viewport_.Contains(point)) At(point.x, point.y) = colour;
}

int Screen::ReadPixel(Point point) const {
  return viewport_.Contains(point) ? At(point.x, point.y) : -1;
}

void Screen::DrawLine(Point from, Point to, Colour colour, LineKind kind) {
  switch (kind) {
    case LineKind::kLine:
      DrawSegment(from, to, colour);
      break;
    case LineKind::kBox:
      for (const Point corner : {Point{from.x, to.y}, Point{to.x, from.y}}) {
        DrawSegment(from, corner, colour);
        DrawSegment(to, corner, colour);
      }
      break;
    case LineKind::kFilledBox:
      FillArea({from, to}, colour);
      break;
  }
}

void Screen::DrawSegment(Point from, Point to, Colour colour) {
  const int run = to.x - from.x;
  const int rise = to.y - from.y;
  // The longer direction moves one pixel a step, which leaves no gaps. The minimum of 1 avoids a
  // division by zero when both ends are the same point.
  const int steps = std::max({std::abs(run), std::abs(rise), 1});
  for (int step = 0; step <= steps; ++step) {
    // From (0, 0) to (4, 2) the rows are 0, 1, 1, 2, 2, as halves round away from zero.
    const auto along = [&](int length) { return int(std::lround(double(length) * step / steps)); };
    PlotPixel({from.x + along(run), from.y + along(rise)}, colour);
  }
}

void Screen::FillArea(Area area, Colour colour) {
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) PlotPixel({x, y}, colour);
  }
}

// The pixel nearest to the circle in each row of one octant, and its seven mirror images. The ring
// has no gap that a fill could leak through.
void Screen::DrawCircle(Point centre, int radius, Colour colour) {
  // A radius of 0 gives one pixel, a negative one nothing.
  for (int minor = 0, major = radius; minor <= major;) {
    for (const int a : {-major, major}) {
      for (const int b : {-minor, minor}) {
        PlotPixel({centre.x + a, centre.y + b}, colour);
        PlotPixel({centre.x + b, centre.y + a}, colour);
      }
    }
    ++minor;
    // Steps inwards when the point halfway between major - 1 and major is outside the circle. In
    // whole numbers, (major - 1/2)^2 + minor^2 > radius^2 comes to this test. Radius 5 gives (5,
    // 0), (5, 1), (5, 2) and (4, 3).
    if (major * (major - 1) + minor * minor >= radius * radius) --major;
  }
}

// Spreads to the four neighbours of a pixel. The region is first painted in the border colour,
// which marks it as visited whatever it held.
void Screen::FloodFill(Point start, Colour fill, Colour border) {
  std::vector<Point> region;
  const auto visit = [&](Point point) {
    if (!viewport_.Contains(point) || At(point.x, point.y) == border) return;
    At(point.x, point.y) = border;
    region.push_back(point);
  };
  visit(start);
  for (std::size_t next = 0; next < region.size(); ++next) {
    // A copy and an index, not a reference or an iterator: visit appends to the region and may
    // move its elements.
    const auto [x, y] = region[next];
    for (const Point neighbour : {Point{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
      visit(neighbour);
  }
  // Waits until the spread is over: painted any earlier, a pixel in the fill colour could be
  // visited again.
  for (const Point point : region) At(point.x, point.y) = fill;
}

// Images

void Screen::RequireInViewport(Point corner, Point opposite) const {
  if (!viewport_.Contains(corner) || !viewport_.Contains(opposite)) {
    throw FatalError(kIllegalFunctionCall);
  }
}

PlanarImage Screen::GetImage(Point top_left, Point bottom_right) const {
  RequireInViewport(top_left, bottom_right);
  const Area area(top_left, bottom_right);
  PlanarImage image(area.right - area.left + 1, area.bottom - area.top + 1);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) image.SetPixel(x, y, At(area.left + x, area.top + y));
  }
  return image;
}

void Screen::PutImage(Point top_left, const PlanarImage& image, PutAction action) {
  // Tested before the first pixel changes, so a refused image leaves the screen as it was.
  RequireInViewport(top_left, {top_left.x + image.Width() - 1, top_left.y + image.Height() - 1});
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      Colour& pixel = At(top_left.x + x, top_left.y + y);
      pixel = Combine(pixel, image.Pixel(x, y), action);
    }
  }
}

// Viewport and palette

void Screen::SetViewport(Point corner, Point opposite, Colour border) {
  // The new rectangle is measured against the whole screen, not the old viewport. If it is
  // refused, the whole screen remains the viewport.
  ResetViewport();
  RequireInViewport(corner, opposite);
  const Area area(corner, opposite);
  // Drawn before the viewport shrinks, since the border lies outside the new one. Sides beyond the
  // screen's edge are clipped away.
  DrawLine({area.left - 1, area.top - 1}, {area.right + 1, area.bottom + 1}, border,
           LineKind::kBox);
  viewport_ = area;
}

void Screen::ResetViewport() { viewport_ = {kTopLeft, kBottomRight}; }

void Screen::SetPaletteEntry(Colour attribute, std::uint32_t value) {
  palette_.at(attribute) = value;
}

void Screen::ResetPalette() { palette_ = kDefaultPalette; }

std::uint32_t Screen::Rgb(Colour attribute) const {
  const auto channel = [&](int shift) {
    // Stretches 0 to 63 over 0 to 255: 21 gives 85, 42 gives 170. An attribute above 15 makes at()
    // throw.
    return (palette_.at(attribute) >> shift & kFullIntensity) * 255 / kFullIntensity;
  };
  // Red moves from the low byte to the high one: the default colour 6 becomes 0xAA5500.
  return channel(0) << 16 | channel(8) << 8 | channel(16);
}

}  // namespace explorer
