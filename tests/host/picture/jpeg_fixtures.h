// Small JPEG files encoded with the real libjpeg, for the tests and the fuzz seeds.
#pragma once

#include <vector>

#include "tests/host/picture/picture_fixtures.h"

namespace quorvane::test {

// The four samples of a pixel as a four-component file stores them (for YCCK: before
// libjpeg turns them into Y, Cb, Cr and K, and after it turns them back).
struct StoredInks {
  uint8_t c = 0, m = 0, y = 0, k = 0;
};

enum class InkLayout { kCmyk, kYcck };

// A width x height greyscale JPEG at quality 100; pixel x is x * 16 on every row.
Bytes EncodeGreyJpeg(int width, int height);

// A JPEG 16 pixels high of 16 x 16 blocks side by side, block i all of blocks[i], at
// quality 100. YCCK files always carry Adobe's marker (it is what names the layout);
// CMYK files carry it when `adobe_marker` is set.
Bytes EncodeInkJpeg(const std::vector<StoredInks>& blocks, InkLayout layout, bool adobe_marker);

}  // namespace quorvane::test
