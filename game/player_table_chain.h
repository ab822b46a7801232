// The fixed pointer chain that leads to the game's player table: the roster pointer at a
// fixed address points to a structure that holds the table's base at a fixed offset. The
// game may load another roster at any moment, so every operation follows the chain again
// through its own session rather than trusting where the timer's last attach found it.
// Portable: the program and the host tests' fake game follow the same chain.
#pragma once

#include <cstdint>

#include "game/game_memory.h"

namespace quorvane::game {

class GameSession;

// Where the chain starts and where its second link lies (the game layout's texts, converted).
struct PlayerTableChainPlaces {
  GameAddress roster_pointer_address = 0;
  GameAddress table_offset = 0;
};

// The chain's two dwords as read; -1 for one that could not be read.
struct PlayerTableChain {
  std::int32_t roster_pointer = -1;
  std::int32_t table_base = -1;
};

// Reads the roster pointer, then the table base at roster pointer + offset (modulo 2^32),
// through `session`. A failed read gives -1, and the read after it is then made at
// 0xFFFFFFFF + offset, where the game keeps nothing.
PlayerTableChain FollowPlayerTableChain(GameSession& session, PlayerTableChainPlaces places);

}  // namespace quorvane::game
