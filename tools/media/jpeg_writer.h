#pragma once
// Baseline JPEG files encoded by libjpeg.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/media/canvas.h"

namespace quorvane::media {

// Baseline 3-component JPEG of an opaque canvas, exactly `exact_size` bytes: the highest
// quality whose encoding leaves room for at least one comment segment, then comment (COM)
// segments right after the JFIF header fill the rest. Empty when no quality fits or
// libjpeg fails.
std::vector<uint8_t> WriteJpegOfExactSize(const Canvas& canvas, size_t exact_size);

}  // namespace quorvane::media
