// Windows bitmap files: a file header, then a device-independent bitmap.
#pragma once

#include <optional>

#include "bytes/byte_view.h"
#include "picture/decoded_picture.h"

namespace quorvane {

// Decodes an uncompressed or bit-field BMP (1, 4, 8, 16, 24, 32 bits; rows either way
// up) into one opaque frame. Nothing for run-length files, damaged or truncated bytes.
std::optional<DecodedPicture> DecodeBmp(ByteView bytes);

}  // namespace quorvane
