// Where a player record of the game keeps its two names, and what a name must look like.
// Portable: the player operations and the game session share it.
#pragma once

#include <cstdint>

#include "bytes/byte_view.h"

namespace quorvane::game {

// Dword elements of a record that hold the addresses of the two names.
inline constexpr std::uint32_t kNameAElement = 0;
inline constexpr std::uint32_t kNameBElement = 1;
// Bytes read at a name address in one piece: 100 UTF-16 units, so longer names are cut.
inline constexpr std::uint32_t kNameReadBytes = 200;

// True when the UTF-16LE units of a name, up to its first NUL unit or the end of `units`,
// are text: no control character (U+0000 to U+001F before the NUL, U+007F, U+0080 to
// U+009F) and no unpaired surrogate. A high surrogate as the very last unit is taken as a
// name cut at the read's end; an odd last byte is ignored.
bool PlayerNameUnitsReadable(ByteView units);

}  // namespace quorvane::game
