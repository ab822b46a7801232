// What the player operations need of the game link: the attachment's addresses and the
// memory primitives, each access a separate transfer. The Win32 build implements it over
// the game link; tests use a fake game table.
#pragma once

#include <cstdint>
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

class PlayerGameAccess {
 public:
  virtual ~PlayerGameAccess() = default;
  // The game as the last attach left it.
  virtual GameIdentity Identity() = 0;
  // Address of player record 0 as the last attach left it.
  virtual GameAddress PlayerTableBase() = 0;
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
  // GBK text of the UTF-16LE units in `bytes` up to the first NUL unit; empty for empty input.
  virtual std::string NameText(const ByteBuffer& bytes) = 0;
};

}  // namespace quorvane::players
