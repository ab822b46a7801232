// The kinds of picture the components accept, told apart by the first bytes of
// a complete image file.
#pragma once

#include <cstdint>

#include "bytes/byte_view.h"

namespace quorvane {

// The numbers are the kinds a picture record carries; 0 is "no picture".
enum class PictureKind : int32_t {
  kNone = 0,
  kJpeg = 1,
  kBmp = 2,
  kIcon = 3,
  kCursor = 4,
  kGif = 5,
  kPcx = 6,            // 8 bits per pixel, palette at the end
  kPcxMonochrome = 7,  // version 3, 1 bit per pixel
};

// The kind the first bytes announce; kNone for fewer than 6 bytes or an unknown start.
// Only the signature is checked: the file may still fail to decode.
PictureKind DetectPictureKind(ByteView bytes);

}  // namespace quorvane
