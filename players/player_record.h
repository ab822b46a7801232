// Where the parts of a player record lie in the game. The record size itself is part of the
// game link's layout (a hexadecimal text converted at each use), so it is passed in here;
// where the names lie is the game session's too (game/player_names.h).
#pragma once

#include <cstdint>

#include "game/game_memory.h"
#include "game/game_session.h"
#include "game/player_names.h"

namespace quorvane::players {

using game::GameAddress;
using game::kNameAElement;
using game::kNameBElement;
using game::kNameReadBytes;

// Address of record `index` of a table at `table_base` with records of `record_size` bytes,
// modulo 2^32 (a negative index passed through uint32_t wraps the same way).
GameAddress PlayerRecordAddress(GameAddress table_base, std::uint32_t record_size,
                                std::uint32_t index);

// Address of dword element `element` of the record at `record`, modulo 2^32.
GameAddress RecordElementAddress(GameAddress record, std::uint32_t element);

// False when the table at `table_base` is plainly not the player table, the sign of a game
// build whose memory this tool does not know: a base that is not 4-aligned, or a record 0
// whose names, where they can be read through `session`, are not text
// (PlayerNameUnitsReadable). A table whose record 0 cannot be read is not refused here: the
// fill finds it empty anyway.
bool PlayerTableRecognised(game::GameSession& session, GameAddress table_base);

}  // namespace quorvane::players
