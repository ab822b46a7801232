// The two planes of a picture drawn with one colour see-through: a 1-bit mask in which
// exactly the key-colour pixels are 1, and the pixels with those same pixels made black.
// Drawn with the mask ANDed first and the pixels ORed after, what lies under the key
// colour stays visible.
#pragma once

#include <cstdint>
#include <vector>

#include "picture/decoded_picture.h"

namespace quorvane {

struct ColourKeyPlanes {
  // Rows top to bottom, each padded to a whole number of 16-bit words, the leftmost pixel
  // in the highest bit of its byte: the layout of a monochrome device bitmap's bits.
  std::vector<uint8_t> mask;
  std::vector<Pixel> pixels;  // the key colour's pixels 0, the others as given
};

// Bytes in one row of a monochrome bitmap `width` pixels wide.
constexpr size_t MaskRowBytes(int32_t width) { return ((static_cast<size_t>(width) + 15) / 16) * 2; }

// The planes of `pixels` (width * height, rows top to bottom) for `key`, compared on the
// colour bytes only (the top byte of every pixel is ignored). Empty planes when the sizes
// do not match the pixel count.
ColourKeyPlanes MakeColourKeyPlanes(const std::vector<Pixel>& pixels, int32_t width, int32_t height, Pixel key);

}  // namespace quorvane
