#pragma once
// Windows bitmap files (BITMAPFILEHEADER + BITMAPINFOHEADER, uncompressed, bottom-up rows).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/media/canvas.h"

namespace quorvane::media {

// 24-bit BMP of an opaque canvas (alpha is ignored); rows are padded to 4 bytes.
std::vector<uint8_t> WriteBmp24(const Canvas& canvas);

// 32-bit BI_RGB BMP (fourth byte 0xFF, which BI_RGB readers ignore), followed by
// `trailing_zeros` zero bytes that bfSize counts but the pixel array does not.
std::vector<uint8_t> WriteBmp32(const Canvas& canvas, size_t trailing_zeros);

}  // namespace quorvane::media
