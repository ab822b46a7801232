/*
 * Answers the player operations from the shared game::Attachment, read again at each call, so a
 * later attach shows without further work. A session is opened per call for the process id held
 * there, and the caller owns it. Backups run beside this: StartBackup hands out a writer, whose
 * Keep puts the process on a list that BackedUp searches.
 */
#include "program/game_link_access.h"

#include "game/game_attach.h"
#include "game/game_layout.h"
#include "game/hex_text.h"
#include "game/opened_game.h"
#include "program/backups.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

players::GameAddress GameLinkAccess::PlayerTableBase() {
  return static_cast<players::GameAddress>(game::Attachment.PlayerTableBase);
}

players::GameAddress GameLinkAccess::RenewPlayerTableBase(players::GameSession& session) {
  return static_cast<players::GameAddress>(game::RenewPlayerTable(session));
}

std::uint32_t GameLinkAccess::PlayerRecordSize() {
  return static_cast<std::uint32_t>(game::HexTextToInt(game::kPlayerRecordSizeText));
}

players::GameAddress GameLinkAccess::CareerPlayerSlot() {
  return static_cast<players::GameAddress>(game::Attachment.CareerPlayerSlot);
}

std::unique_ptr<players::GameSession> GameLinkAccess::OpenSession() {
  return game::OpenGameSession(game::Attachment.GameProcessId);
}

namespace {

std::vector<game::GameProcess>& ProcessesBackedUp() {
  // Built at first use and kept until the program ends, so separate GameLinkAccess objects share
  // one list.
  static std::vector<game::GameProcess> processes;
  return processes;
}

}  // namespace

bool GameLinkAccess::BackedUp(const game::GameProcess& game) {
  const auto& processes = ProcessesBackedUp();
  return std::find(processes.begin(), processes.end(), game) != processes.end();
}

namespace {

// A backup file of a game process; once kept, the process counts as backed up.
class BackupOfProcess : public players::PlayerGameAccess::BackupWriting {
 public:
  // The process is held by value because Keep needs it after StartBackup has returned.
  explicit BackupOfProcess(const game::GameProcess& game) : game_(game), file_(game.id) {}
  bool Write(std::string_view bytes) override { return file_.Write(bytes); }
  bool Keep() override {
    // Zero means committed. On failure nothing is added to the list, so a failed file does not
    // make BackedUp answer true.
    if (file_.Commit() != 0) return false;
    ProcessesBackedUp().push_back(game_);
    return true;
  }

 private:
  game::GameProcess game_;
  BackupFile file_;
};

}  // namespace

std::unique_ptr<players::PlayerGameAccess::BackupWriting> GameLinkAccess::StartBackup(const game::GameProcess& game) {
  return std::make_unique<BackupOfProcess>(game);
}

bool GameWindowFound() { return game::Attachment.GameWindow > 0; }

}  // namespace quorvane
