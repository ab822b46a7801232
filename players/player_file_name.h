// The text of a player file: the game's UTF-16 names as UTF-8, and a file name made of them.
#pragma once

#include <string>
#include <string_view>

#include "game/game_memory.h"

namespace quorvane::players {

// UTF-8 of the UTF-16LE units in `bytes` up to the first NUL unit (an odd last byte is
// dropped); an unpaired surrogate becomes U+FFFD. Empty for empty input.
std::string Utf8FromUtf16Le(const game::ByteBuffer& bytes);

// The file name (UTF-8, no extension) proposed for a player: name B, a space and name A, as
// the list shows them, made safe for a file name: control characters and \ / : * ? " < > |
// become '_', leading and trailing blanks and trailing dots go, a device name (CON, NUL,
// COM1...) gets a leading '_', at most 100 characters are kept, and an empty result becomes
// "球员".
std::string ProposedPlayerFileName(std::string_view name_a, std::string_view name_b);

}  // namespace quorvane::players
