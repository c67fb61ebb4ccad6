#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "explorer/screen/planar_image.h"

namespace explorer {

// The colours of the default palette that the explorer draws with.
inline constexpr Colour kBlack = 0;
inline constexpr Colour kGreen = 2;
inline constexpr Colour kCyan = 3;
inline constexpr Colour kBrown = 6;
inline constexpr Colour kLightGreen = 10;
inline constexpr Colour kLightRed = 12;
inline constexpr Colour kLightMagenta = 13;
inline constexpr Colour kForeground = 15;

struct Point {
  int x;
  int y;
};

// Real coordinates are single precision. They go to the nearest pixel, ties to even.
Point NearestPixel(float x, float y);

enum class LineKind { kLine, kBox, kFilledBox };
enum class PutAction { kOr, kAnd, kInvertedCopy, kCopy, kXor };
enum class LineEnd { kYes, kNo };

// Printing this moves the text cursor to row 1, column 1 and paints nothing.
inline constexpr char kHomeCursor = 11;

// A frame buffer of 640 x 480 pixels in 16 colours, with a text grid of 80 x 30 cells. It starts
// black, with the default palette. A rectangle given by two corners includes both.
class Screen {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static constexpr int kColours = 16;

  Screen();

  void ClearScreen();

  // Text paints whole cells, foreground on black, and is not clipped. Rows and columns count
  // from 1. A line end on the last row scrolls the screen.
  void LocateText(int row, int column);
  void PrintText(std::string_view text, LineEnd line_end = LineEnd::kYes);
  void PrintAt(int row, int column, std::string_view text, LineEnd line_end = LineEnd::kYes);
  // One place for each '#' of a picture such as "#.####", then a line end.
  void PrintNumberFormatted(std::string_view picture, float number);

  // Drawing is clipped to the viewport.
  void DrawLine(Point from, Point to, Colour colour = kForeground, LineKind kind = LineKind::kLine);
  void DrawCircle(Point centre, int radius, Colour colour = kForeground);
  void FloodFill(Point start, Colour fill, Colour border);  // does nothing if started on the border
  void PlotPixel(Point point, Colour colour = kForeground);
  int ReadPixel(Point point) const;  // -1 outside the viewport

  // These fail with "Illegal function call" unless the whole rectangle is inside the viewport.
  PlanarImage GetImage(Point top_left, Point bottom_right) const;
  void PutImage(Point top_left, const PlanarImage& image, PutAction action);

  // Draws the border one pixel outside the rectangle. Coordinates stay those of the screen.
  void SetViewport(Point corner, Point opposite, Colour border);
  void ResetViewport();

  // The value is red + 256 green + 65536 blue, each from 0 to 63.
  void SetPaletteEntry(Colour attribute, std::uint32_t value);
  void ResetPalette();

  // For whoever shows the screen: the pixels row by row, and a colour as 0xRRGGBB.
  std::span<const Colour> Pixels() const { return pixels_; }
  std::uint32_t Rgb(Colour attribute) const;

 private:
  struct Area {
    Area(Point corner, Point opposite);
    bool Contains(Point point) const;
    int left, top, right, bottom;
  };

  Colour& At(int x, int y) { return pixels_[y * kWidth + x]; }
  Colour At(int x, int y) const { return pixels_[y * kWidth + x]; }
  void RequireInViewport(Point corner, Point opposite) const;
  void DrawSegment(Point from, Point to, Colour colour);
  void FillArea(Area area, Colour colour);
  void PrintCharacter(char character);
  void EndLine();

  std::vector<Colour> pixels_;
  std::array<std::uint32_t, kColours> palette_;
  Area viewport_;
  int text_row_ = 1;
  int text_column_ = 1;
};

}  // namespace explorer
