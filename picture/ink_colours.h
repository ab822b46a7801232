// The inks of four-component JPEG pixels (C, M, Y, K, as libjpeg gives them) as screen
// colours.
#pragma once

#include <cstddef>

#include "picture/decoded_picture.h"

namespace quorvane {

// How a file stores its inks. Files with Adobe's marker store them inverted (0 is full
// ink), and libjpeg turns YCCK, which only such files use, into that same form; other
// files store plain inks (0 is no ink).
enum class InkStorage { kPlain, kInverted };

// Replaces `count` pixels whose four bytes hold C, M, Y, K in memory order with their
// opaque screen colours: each colour channel is what its ink and the black ink leave of
// full brightness, rounded.
void ConvertInksToColours(Pixel* pixels, size_t count, InkStorage storage);

}  // namespace quorvane
