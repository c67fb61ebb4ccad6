/*
 * Keeps 4-bit pixels in the byte layout of the file itself, finding each by the width in the
 * header, so that Bytes() needs no conversion.
 */
#include "explorer/screen/planar_image.h"

#include <utility>

#include "explorer/screen/fatal_error.h"

namespace explorer {
namespace {

constexpr std::size_t kHeaderSize = 4;
constexpr int kPlanes = 4;

std::size_t BytesPerPlane(int width) { return (width + 7) / 8; }

std::size_t ImageSize(int width, int height) {
  return kHeaderSize + BytesPerPlane(width) * kPlanes * height;
}

std::uint8_t Mask(int x) { return 0x80 >> x % 8; }

}  // namespace

PlanarImage::PlanarImage(int width, int height) : bytes_(ImageSize(width, height)) {
  bytes_[0] = width & 0xFF;
  bytes_[1] = width >> 8;
  bytes_[2] = height & 0xFF;
  bytes_[3] = height >> 8;
}

PlanarImage::PlanarImage(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
  // The header must be known to exist before Width() and Height() read it. Surplus bytes are kept.
  if (bytes_.size() < kHeaderSize || bytes_.size() < ImageSize(Width(), Height())) {
    throw FatalError(kBadFileMode);
  }
}

// x and y must lie inside the image. At a width of 10 a plane takes 2 bytes a row, so plane 2 of
// pixel (9, 1) is in byte 4 + 2 * (1 * 4 + 2) + 1 = 17.
std::size_t PlanarImage::Offset(int x, int y, int plane) const {
  return kHeaderSize + BytesPerPlane(Width()) * (y * kPlanes + plane) + x / 8;
}

Colour PlanarImage::Pixel(int x, int y) const {
  Colour colour = 0;
  for (int plane = 0; plane < kPlanes; ++plane) {
    if (bytes_[Offset(x, y, plane)] & Mask(x)) colour |= 1 << plane;
  }
  return colour;
}

void PlanarImage::SetPixel(int x, int y, Colour colour) {
  for (int plane = 0; plane < kPlanes; ++plane) {
    std::uint8_t& byte = bytes_[Offset(x, y, plane)];
    byte = colour & 1 << plane ? byte | Mask(x) : byte & ~Mask(x);
  }
}

}  // namespace explorer
