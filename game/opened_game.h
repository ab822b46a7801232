// One opening of the game for the reads and writes of one operation: the game link's
// transfers under a GameSession.
#pragma once

#include <memory>
#include <optional>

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

  // The process opened and its creation time, taken at the opening.
  std::optional<GameProcess> Game() const override { return game_; }
  // The system's error code when the process could not be opened; 0 when it was (or when
  // the identifier named no process to ask for).
  std::uint32_t OpenError() const { return open_error_; }
  // Dword transfers go through the first binding of the memory functions, others through
  // the second.
  bool Read(GameAddress address, std::uint8_t* out, std::uint32_t count) override;
  bool Write(GameAddress address, const std::uint8_t* bytes, std::uint32_t count) override;

 private:
  UniqueGameProcess process_;
  std::optional<GameProcess> game_;
  std::uint32_t open_error_ = 0;
};

// A session over one opening of the game `process_id` names, whose names are converted by
// WideBytesToText. Never null; the caller owns it, and the game is closed with it.
std::unique_ptr<GameSession> OpenGameSession(ProcessId process_id);

}  // namespace quorvane::game
