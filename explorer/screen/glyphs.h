// The screen's font. Its table is made at build time by make_glyphs.
#pragma once

#include <cstdint>

namespace explorer {

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;
inline constexpr int kGlyphCount = 128;

// Beside printable ASCII the font has these.
inline constexpr char kArrowUp = 24;
inline constexpr char kArrowDown = 25;
inline constexpr char kArrowRight = 26;
inline constexpr char kArrowLeft = 27;

// By character: the rows of its cell from the top, the leftmost pixel in the high bit.
extern const std::uint8_t kGlyphs[kGlyphCount][kCellHeight];

}  // namespace explorer
