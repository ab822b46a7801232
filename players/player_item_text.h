// The text of one item of the player list. The number at its start is the only link from
// an item back to the game's record, so the format is fixed to the byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane::players {

// "<index><separator><name B> <name A>" in GBK bytes; the separator (a full stop and three,
// two, one or no spaces) lines the names up for indexes of up to four digits.
std::string FormatPlayerItemText(std::uint32_t index, std::string_view name_a,
                                 std::string_view name_b);

}  // namespace quorvane::players
