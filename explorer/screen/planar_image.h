#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace explorer {

// An index into the palette, from 0 to 15.
using Colour = std::uint8_t;

// A rectangle of pixels as it is stored in files: width and height as 16-bit little-endian words,
// then for each row the bit planes 0 to 3, with the leftmost pixel in the high bit.
class PlanarImage {
 public:
  PlanarImage() : PlanarImage(0, 0) {}
  PlanarImage(int width, int height);  // all colour 0

  // Fails with "Bad file mode" if there are fewer bytes than the image's own size calls for.
  explicit PlanarImage(std::vector<std::uint8_t> bytes);

  int Width() const { return Word(0); }
  int Height() const { return Word(2); }
  std::span<const std::uint8_t> Bytes() const { return bytes_; }

  Colour Pixel(int x, int y) const;
  void SetPixel(int x, int y, Colour colour);

 private:
  int Word(std::size_t offset) const { return bytes_[offset] | bytes_[offset + 1] << 8; }
  std::size_t Offset(int x, int y, int plane) const;

  std::vector<std::uint8_t> bytes_;
};

}  // namespace explorer
