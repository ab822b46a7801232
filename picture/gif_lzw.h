// The variable-length LZW code of GIF image data.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bytes/byte_view.h"

namespace quorvane {

struct LzwOutcome {
  size_t written = 0;  // indices stored in `out`
  bool clean = false;  // ended by the end code or a full `out`, not by damage
};

// The largest minimum code size an image may give: its first codes are then 12 bits wide,
// the widest GIF has. Sizes above 8 make indices past any colour table (up to 2047).
constexpr int kMaxLzwMinCodeSize = 11;

// Decodes `data` (the image's sub-blocks joined) with the given minimum code size
// (2..kMaxLzwMinCodeSize) into at most `out_size` colour indices. Stops at the end code,
// when `out` is full, when the data runs out or at a code that cannot occur; what was
// decoded until then stays.
LzwOutcome DecodeGifLzw(ByteView data, int min_code_size, uint16_t* out, size_t out_size);

}  // namespace quorvane
