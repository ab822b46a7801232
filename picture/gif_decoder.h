// GIF 87a and 89a files, every image of an animation with its delay.
#pragma once

#include <optional>

#include "bytes/byte_view.h"
#include "picture/decoded_picture.h"

namespace quorvane {

// Decodes a GIF into one composed frame per image, logical-screen sized. The screen starts
// see-through in the background colour. A file that ends early or turns unreadable after
// its first complete image keeps the images before that point; nothing when no image
// could be read.
std::optional<DecodedPicture> DecodeGif(ByteView bytes);

}  // namespace quorvane
