#include "picture/decoded_picture.h"

namespace quorvane {

bool FrameFitsBudget(int64_t width, int64_t height, uint64_t pixels_so_far) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return false;
  if (pixels_so_far > kMaxPicturePixels) return false;
  // Both sides are at most 2^15 here, so the product cannot overflow.
  return static_cast<uint64_t>(width) * static_cast<uint64_t>(height) <= kMaxPicturePixels - pixels_so_far;
}

}  // namespace quorvane
