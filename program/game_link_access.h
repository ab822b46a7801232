// The player operations' view of the game: the attachment as the last attach left it, and
// one session of the game link per operation.
#pragma once

#include "players/player_game_access.h"

namespace quorvane {

class GameLinkAccess : public players::PlayerGameAccess {
 public:
  players::GameAddress PlayerTableBase() override;
  players::GameAddress RenewPlayerTableBase(players::GameSession& session) override;
  std::uint32_t PlayerRecordSize() override;
  players::GameAddress CareerPlayerSlot() override;
  // One opening of the game whose process the last attach found.
  std::unique_ptr<players::GameSession> OpenSession() override;
  // Backups are files in the backup folder (backups.h); which processes have one is kept in
  // memory for the tool's run.
  bool BackedUp(const game::GameProcess& game) override;
  std::unique_ptr<BackupWriting> StartBackup(const game::GameProcess& game) override;
};

// Whether the last attach found the game's window (paste and play-as write only then).
bool GameWindowFound();

}  // namespace quorvane
