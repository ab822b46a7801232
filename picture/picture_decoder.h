// The one entry point the components use: complete image file bytes in, a decoded
// picture or nothing out.
#pragma once

#include <optional>

#include "bytes/byte_view.h"
#include "picture/decoded_picture.h"

namespace quorvane {

// Decodes JPEG, BMP, icon, cursor, GIF or PCX bytes, chosen by DetectPictureKind. Nothing
// for fewer than 6 bytes, an unknown kind, undecodable bytes or memory exhaustion; never
// crashes on any input. The result owns its pixels.
std::optional<DecodedPicture> DecodePicture(ByteView bytes);

}  // namespace quorvane
