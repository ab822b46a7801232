// JPEG files through the classic libjpeg interface, from memory.
#pragma once

#include <optional>

#include "bytes/byte_view.h"
#include "picture/decoded_picture.h"

namespace quorvane {

// Decodes a greyscale or colour (YCbCr/RGB) JPEG into one opaque frame. A libjpeg error,
// data that ends before the picture does, or a picture over kMaxPicturePixels gives
// nothing; libjpeg never prints and never ends the process.
std::optional<DecodedPicture> DecodeJpeg(ByteView bytes);

}  // namespace quorvane
