// PCX files of the two kinds the components take: 8 bits per pixel with the
// 256-colour palette at the end, and version 3 monochrome.
#pragma once

#include <optional>

#include "bytes/byte_view.h"
#include "picture/decoded_picture.h"

namespace quorvane {

// Decodes a one-plane run-length PCX into one opaque frame: 8-bit through the palette that
// follows the 0x0C marker at the end of the file, 1-bit as black (0) and white (1).
// Nothing for other layouts, a missing palette, or pixel data that ends early.
std::optional<DecodedPicture> DecodePcx(ByteView bytes);

}  // namespace quorvane
