#pragma once
// Icon (.ico) and cursor (.cur) files holding one image each.

#include <cstdint>
#include <vector>

#include "tools/media/canvas.h"

namespace quorvane::media {

// Icon file with one 32-bpp image with alpha; the AND mask marks fully transparent pixels.
std::vector<uint8_t> WriteIcon32(const Canvas& canvas);

// Cursor file with one 32-bpp image with alpha and the given hot spot.
std::vector<uint8_t> WriteCursor32(const Canvas& canvas, int hot_x, int hot_y);

// Pixel of a monochrome cursor: see-through, black or white.
enum class MonoPixel : uint8_t { kClear, kBlack, kWhite };

// Monochrome (1-bpp, two-colour palette plus AND mask) square cursor of side `size`
// (a multiple of 32); `pixels` holds size * size values, rows top to bottom.
std::vector<uint8_t> WriteMonochromeCursor(const std::vector<MonoPixel>& pixels, int size,
                                           int hot_x, int hot_y);

}  // namespace quorvane::media
