// One opening of the game for the many reads of one operation (game_memory.cpp).
#pragma once

#include "game/game_memory.h"
#include "game/system_calls.h"

namespace quorvane::game {

// The game opened once, for reads only, until destroyed. An identifier that names no
// process, or a game that is gone, fails every read; a game that exits while opened fails
// every read after that.
class OpenedGame {
 public:
  explicit OpenedGame(ProcessId process_id);
  OpenedGame(const OpenedGame&) = delete;
  OpenedGame& operator=(const OpenedGame&) = delete;

  // Exactly `count` bytes from `address`, or an empty buffer when the read fails or
  // completes only in part, as ReadGameBytes.
  ByteBuffer ReadBytes(GameAddress address, std::uint32_t count);

 private:
  UniqueGameProcess process_;
};

}  // namespace quorvane::game
