#include "program/game_link_access.h"

#include "game/game_attach.h"
#include "game/game_layout.h"
#include "game/hex_text.h"
#include "game/opened_game.h"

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

bool GameWindowFound() { return game::Attachment.GameWindow > 0; }

}  // namespace quorvane
