#include "program/game_link_access.h"

#include "game/game_attach.h"
#include "game/game_layout.h"
#include "game/game_memory.h"
#include "game/hex_text.h"
#include "game/opened_game.h"
#include "game/wide_text.h"

namespace quorvane {
namespace {

class GameLinkReadSession : public players::GameReadSession {
 public:
  explicit GameLinkReadSession(game::ProcessId process_id) : game_(process_id) {}
  players::ByteBuffer ReadBytes(players::GameAddress address, std::uint32_t count) override {
    return game_.ReadBytes(address, count);
  }

 private:
  game::OpenedGame game_;
};

}  // namespace

players::GameIdentity GameLinkAccess::Identity() {
  return {game::Attachment.GameProcessId, game::Attachment.GameWindow,
          static_cast<players::GameAddress>(game::Attachment.PlayerTableBase)};
}

players::GameAddress GameLinkAccess::PlayerTableBase() {
  return static_cast<players::GameAddress>(game::Attachment.PlayerTableBase);
}

players::GameAddress GameLinkAccess::RenewPlayerTableBase() {
  return static_cast<players::GameAddress>(game::RenewPlayerTable());
}

std::uint32_t GameLinkAccess::PlayerRecordSize() {
  return static_cast<std::uint32_t>(game::HexTextToInt(game::kPlayerRecordSizeText));
}

players::GameAddress GameLinkAccess::CareerPlayerSlot() {
  return static_cast<players::GameAddress>(game::Attachment.CareerPlayerSlot);
}

std::optional<std::int32_t> GameLinkAccess::ReadDword(players::GameAddress address) {
  return game::TryReadGameDword(game::Attachment.GameProcessId, address);
}

bool GameLinkAccess::WriteDword(players::GameAddress address, std::int32_t value) {
  return game::WriteGameDword(game::Attachment.GameProcessId, address, value);
}

players::ByteBuffer GameLinkAccess::ReadBytes(players::GameAddress address, std::uint32_t count) {
  return game::ReadGameBytes(game::Attachment.GameProcessId, address, count);
}

bool GameLinkAccess::WriteBytes(players::GameAddress address, const players::ByteBuffer& bytes) {
  return game::WriteGameBytes(game::Attachment.GameProcessId, address, bytes);
}

std::unique_ptr<players::GameReadSession> GameLinkAccess::OpenReadSession() {
  return std::make_unique<GameLinkReadSession>(game::Attachment.GameProcessId);
}

std::string GameLinkAccess::NameText(const players::ByteBuffer& bytes) { return game::WideBytesToText(bytes); }

bool GameWindowFound() { return game::Attachment.GameWindow > 0; }

}  // namespace quorvane
