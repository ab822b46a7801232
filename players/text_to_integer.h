// The runtime's conversion of a text to an integer, which the player list relies on to
// read a player's index back from the start of an item text.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvane::players {

// The integer at the start of the GBK text `text`: full-width blanks, signs and digits count
// as their half-width forms; leading blanks, one optional sign and the decimal digits after
// it are read, stopping at the first other character. 0 when there are no digits (also for
// the empty text). More digits than 32 bits hold wrap modulo 2^32, as the C runtime's
// conversion did, instead of being undefined.
std::int32_t TextToInteger(std::string_view text);

}  // namespace quorvane::players
