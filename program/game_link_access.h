// The player operations' view of the game: the attachment's addresses, the game link's
// memory primitives, each access one transfer, and read sessions over one opening.
#pragma once

#include "players/player_game_access.h"

namespace quorvane {

class GameLinkAccess : public players::PlayerGameAccess {
 public:
  players::GameIdentity Identity() override;
  players::GameAddress PlayerTableBase() override;
  players::GameAddress RenewPlayerTableBase() override;
  std::uint32_t PlayerRecordSize() override;
  players::GameAddress CareerPlayerSlot() override;
  std::optional<std::int32_t> ReadDword(players::GameAddress address) override;
  bool WriteDword(players::GameAddress address, std::int32_t value) override;
  players::ByteBuffer ReadBytes(players::GameAddress address, std::uint32_t count) override;
  bool WriteBytes(players::GameAddress address, const players::ByteBuffer& bytes) override;
  // One opening of the game whose process the last attach found.
  std::unique_ptr<players::GameReadSession> OpenReadSession() override;
  std::string NameText(const players::ByteBuffer& bytes) override;
};

// Whether the last attach found the game's window (paste and play-as write only then).
bool GameWindowFound();

}  // namespace quorvane
