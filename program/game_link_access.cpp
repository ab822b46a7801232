#include "program/game_link_access.h"

#include "game/game_attach.h"
#include "game/game_layout.h"
#include "game/hex_text.h"
#include "game/opened_game.h"
#include "program/backups.h"

#include <algorithm>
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
  static std::vector<game::GameProcess> processes;
  return processes;
}

}  // namespace

bool GameLinkAccess::BackedUp(const game::GameProcess& game) {
  const auto& processes = ProcessesBackedUp();
  return std::find(processes.begin(), processes.end(), game) != processes.end();
}

bool GameLinkAccess::KeepBackup(const game::GameProcess& game, const std::vector<players::RosterPlayer>& players) {
  const std::optional<std::string> roster = players::EncodeRoster(players);
  if (!roster || WriteBackup(game.id, *roster) != 0) return false;
  ProcessesBackedUp().push_back(game);
  return true;
}

bool GameWindowFound() { return game::Attachment.GameWindow > 0; }

}  // namespace quorvane
