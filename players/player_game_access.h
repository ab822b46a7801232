// What the player operations need of the game link: the attachment's addresses, the
// memory primitives, each access a separate transfer that opens the game anew, and a read
// session that opens the game once for the many reads of one operation. The Win32 build
// implements it over the game link; tests use a fake game table.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/game_memory.h"

namespace quorvane::players {

using game::ByteBuffer;
using game::GameAddress;

// Which running game the attachment names: a write made in one game must never be taken
// back in another, even when it lays out its table at the same address.
struct GameIdentity {
  std::int32_t process_id = 0;
  std::int32_t window = 0;
  GameAddress table_base = 0;
  bool operator==(const GameIdentity& other) const {
    return process_id == other.process_id && window == other.window && table_base == other.table_base;
  }
};

// The game opened once, for the reads of one operation; closed when destroyed. Nothing
// read through it is kept beyond the operation, so the next one sees the game afresh. A
// game that is not running, or that exits meanwhile, fails every read from then on.
class GameReadSession {
 public:
  virtual ~GameReadSession() = default;
  // Exactly `count` bytes from `address`, or an empty buffer when the read fails, as
  // PlayerGameAccess::ReadBytes.
  virtual ByteBuffer ReadBytes(GameAddress address, std::uint32_t count) = 0;
};

class PlayerGameAccess {
 public:
  virtual ~PlayerGameAccess() = default;
  // The game as the last attach left it.
  virtual GameIdentity Identity() = 0;
  // Address of player record 0 as the last attach left it.
  virtual GameAddress PlayerTableBase() = 0;
  // Follows the pointer chain to the player table again now, in the game the last attach
  // found, keeps the result as the attachment's (so Identity and PlayerTableBase give it from
  // then on) and returns it; an unreadable chain gives 0xFFFFFFFF, as an attach does. When
  // the last attach found no game, nothing is read and the last table base is returned.
  virtual GameAddress RenewPlayerTableBase() = 0;
  // Bytes per player record, converted from the game layout at each call.
  virtual std::uint32_t PlayerRecordSize() = 0;
  // Address of the career player's 16-bit index as the last attach left it.
  virtual GameAddress CareerPlayerSlot() = 0;
  // The dword at `address`; nothing when the read fails (so a stored -1 stays apart).
  virtual std::optional<std::int32_t> ReadDword(GameAddress address) = 0;
  // Writes `value` at `address`; true when all 4 bytes were written.
  virtual bool WriteDword(GameAddress address, std::int32_t value) = 0;
  // Exactly `count` bytes from `address`, or an empty buffer when the read fails.
  virtual ByteBuffer ReadBytes(GameAddress address, std::uint32_t count) = 0;
  // Writes all of `bytes` at `address`; true when every byte was written.
  virtual bool WriteBytes(GameAddress address, const ByteBuffer& bytes) = 0;
  // Opens the game for one operation's reads (never null; when the game cannot be opened
  // every read of the session fails).
  virtual std::unique_ptr<GameReadSession> OpenReadSession() = 0;
  // GBK text of the UTF-16LE units in `bytes` up to the first NUL unit; empty for empty input.
  virtual std::string NameText(const ByteBuffer& bytes) = 0;
};

}  // namespace quorvane::players
