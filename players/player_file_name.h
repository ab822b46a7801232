// The text of a player file: the game's UTF-16 names as UTF-8, and a file name made of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_memory.h"
#include "players/player_file.h"

namespace quorvane::players {

// UTF-8 of the UTF-16LE units in `bytes` up to the first NUL unit (an odd last byte is
// dropped); an unpaired surrogate becomes U+FFFD. Empty for empty input.
std::string Utf8FromUtf16Le(const game::ByteBuffer& bytes);

// A record as a file holds it, from its 152 dwords and its two names' UTF-16LE units as the
// game gave them; nothing when a value could not be read, since a file must never hold -1 for
// a value the game did not give.
std::optional<PlayerFileRecord> FileRecordOf(const std::vector<std::optional<std::uint32_t>>& values,
                                            const game::ByteBuffer& name_a_units, const game::ByteBuffer& name_b_units);

// The file name (UTF-8, no extension) proposed for a player: name B, a space and name A, as
// the list shows them, made safe for a file name: control characters and \ / : * ? " < > |
// become '_', leading and trailing blanks and trailing dots go, a device name (CON, NUL,
// COM1...) gets a leading '_', at most 100 characters are kept, and an empty result becomes
// "球员".
std::string ProposedPlayerFileName(std::string_view name_a, std::string_view name_b);

}  // namespace quorvane::players
