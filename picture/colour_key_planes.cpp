/*
 * Builds both planes in one pass over a copy of the pixels, so the caller's picture stays
 * unchanged.
 */
#include "picture/colour_key_planes.h"

namespace quorvane {

ColourKeyPlanes MakeColourKeyPlanes(const std::vector<Pixel>& pixels, int32_t width, int32_t height, Pixel key) {
  ColourKeyPlanes planes;
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return planes;
  }
  constexpr Pixel kColour = 0x00FFFFFFu;
  const Pixel wanted = key & kColour;
  const size_t row_bytes = MaskRowBytes(width);
  planes.mask.assign(row_bytes * static_cast<size_t>(height), 0);
  planes.pixels = pixels;
  for (int32_t y = 0; y < height; ++y) {
    Pixel* row = planes.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    uint8_t* mask_row = planes.mask.data() + static_cast<size_t>(y) * row_bytes;
    for (int32_t x = 0; x < width; ++x) {
      if ((row[x] & kColour) != wanted) continue;
      // Zero clears the top byte too, so ORing this pixel in changes nothing underneath.
      row[x] = 0;
      // For x = 10 this sets 0x80 >> 2 = 0x20 in byte 1.
      mask_row[x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
    }
  }
  return planes;
}

}  // namespace quorvane
