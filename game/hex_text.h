// Conversion of the hexadecimal texts in which the tool keeps the game's layout.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvane::game {

// The value of a hexadecimal text, with or without a leading "0x" (lower-case x only; any
// other text gets "0x" put in front). Converted by the system's StrToIntExA, looked up
// afresh on every call; 0 when nothing could be converted or the function is missing.
std::int32_t HexTextToInt(std::string_view text);

}  // namespace quorvane::game
