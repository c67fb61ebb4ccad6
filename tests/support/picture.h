/*
 * Holds an image as colours, row by row from the top, for lookup and comparison.
 */
#pragma once

#include <vector>

#include "platform/forms/graphics.h"

namespace support {

// A screenshot.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<forms::TColor> pixels;

  // Black outside.
  forms::TColor At(int x, int y) const {
    // The mask drops the unused top byte of RGB32.
    return x >= 0 && x < width && y >= 0 && y < height ? pixels[y * width + x] & 0xFFFFFF : 0;
  }

  bool operator==(const Picture&) const = default;
};

}  // namespace support
