// The plain values that layouts and drawings are written in. All lengths are pixels.
#pragma once

#include <cstdint>

namespace forms {

struct TPoint {
  int x = 0;
  int y = 0;
};

struct TSize {
  int width = 0;
  int height = 0;
};

// Holds a size, not a far corner: {10, 20, 30, 40} covers x from 10 to 39 and y from 20 to 59.
struct TRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

using TColor = std::uint32_t;  // 0xRRGGBB

// Each part must lie in 0 to 255, because nothing masks it and a larger one would spill into its
// neighbour. RGB(166, 202, 240) gives 0xA6CAF0.
constexpr TColor RGB(TColor red, TColor green, TColor blue) {
  return red << 16 | green << 8 | blue;
}

inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor clSilver = RGB(192, 192, 192);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clGreen = RGB(0, 128, 0);
inline constexpr TColor clBlue = RGB(0, 0, 255);
inline constexpr TColor clLime = RGB(0, 255, 0);
inline constexpr TColor clFuchsia = RGB(255, 0, 255);
inline constexpr TColor clYellow = RGB(255, 255, 0);
inline constexpr TColor clSkyBlue = RGB(166, 202, 240);
inline constexpr TColor clAqua = RGB(0, 255, 255);
inline constexpr TColor clOlive = RGB(128, 128, 0);
inline constexpr TColor clBtnFace = RGB(240, 240, 240);
inline constexpr TColor clInfoBk = RGB(255, 255, 225);  // the background of tooltips

enum class Typeface { kSans, kSerif };
enum class Weight { kRegular, kBold };

struct TFont {
  // Becomes the font's pixel size, so it must be greater than zero.
  int Height = 11;
  Weight weight = Weight::kRegular;
  Typeface typeface = Typeface::kSans;
};

// The typeface is left at its default, so the result is sans serif.
constexpr TFont Bold(int height) { return {height, Weight::kBold}; }

}  // namespace forms
