// One opening of the game for the reads and writes of one player operation (game_memory.cpp).
#pragma once

#include <memory>

#include "game/game_memory.h"
#include "game/game_session.h"
#include "game/system_calls.h"

namespace quorvane::game {

// The game opened once, until destroyed. An identifier that names no process (-1, 0), or a
// game that is gone, fails every transfer; a game that exits while opened fails every
// transfer after that. A transfer completed only in part is a failure.
class OpenedGame : public GameTransfers {
 public:
  explicit OpenedGame(ProcessId process_id);
  OpenedGame(const OpenedGame&) = delete;
  OpenedGame& operator=(const OpenedGame&) = delete;

  // Dword transfers go through the first binding of the memory functions, others through
  // the second, as the primitives do.
  bool Read(GameAddress address, std::uint8_t* out, std::uint32_t count) override;
  bool Write(GameAddress address, const std::uint8_t* bytes, std::uint32_t count) override;

  // Exactly `count` bytes from `address`, or an empty buffer when the read fails or
  // completes only in part, as ReadGameBytes.
  ByteBuffer ReadBytes(GameAddress address, std::uint32_t count);

 private:
  UniqueGameProcess process_;
};

// A session over one opening of the game `process_id` names, whose names are converted by
// WideBytesToText. Never null; the caller owns it, and the game is closed with it.
std::unique_ptr<GameSession> OpenGameSession(ProcessId process_id);

}  // namespace quorvane::game
