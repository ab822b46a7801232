// One opening of the game for one player operation: every read and write the operation
// makes goes through it, and the game is closed again when the session ends. Bytes read
// from the game are decoded with the bounded reader and written with its writer; nothing
// read here is trusted or kept beyond the session.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_memory.h"
#include "bytes/byte_view.h"

namespace quorvane::game {

// Which running game an opening reached: its process, told apart from a later process that
// is given the same identifier by the time it was created. The game's window is only how the
// game is found, never part of which game it is.
struct GameProcess {
  ProcessId id = 0;
  std::uint64_t created = 0;  // the system's creation time of the process
  bool operator==(const GameProcess& other) const { return id == other.id && created == other.created; }
  bool operator!=(const GameProcess& other) const { return !(*this == other); }
};

// The transfers of one opening of the game's process: the program's is the game link's
// (OpenedGame, opened_game.h); host tests give their own.
class GameTransfers {
 public:
  virtual ~GameTransfers() = default;
  // The game this opening reached, taken when it was opened; nothing when it could not be
  // opened (every transfer then fails).
  virtual std::optional<GameProcess> Game() const = 0;
  // Copies exactly `count` bytes from `address` to `out`; false when the read fails or
  // completes only in part (`out` then holds nothing the caller may use).
  virtual bool Read(GameAddress address, std::uint8_t* out, std::uint32_t count) = 0;
  // Writes the `count` bytes at `bytes` to `address`; false unless every byte was written.
  virtual bool Write(GameAddress address, const std::uint8_t* bytes, std::uint32_t count) = 0;
};

// How a name's UTF-16LE units become GBK text, up to the first NUL unit: the game link's
// WideBytesToText in the program.
using NameDecoder = std::string (*)(const ByteBuffer& units);

// A little-endian value of 1, 2 or 4 bytes in the game's memory.
struct GameValue {
  GameAddress address = 0;
  std::uint32_t size = 4;
};

class GameSession {
 public:
  // Takes over `transfers` (one opening, closed when the session is destroyed).
  GameSession(std::unique_ptr<GameTransfers> transfers, NameDecoder decode_name);
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Exactly `count` bytes from `address`; empty when the read fails or completes in part.
  ByteBuffer ReadBytes(GameAddress address, std::uint32_t count);
  // The dword at `address`; nothing when it cannot be read (a stored -1 stays apart).
  std::optional<std::int32_t> ReadDword(GameAddress address);
  // The value, zero-extended; nothing when it cannot be read or its size is not 1, 2 or 4.
  std::optional<std::uint32_t> ReadValue(GameValue value);
  // Every value, in order. Values that lie one after the other are read in one transfer;
  // when the game refuses such a run, each of its values is read on its own, so every
  // result is what a read of that value alone gives.
  std::vector<std::optional<std::uint32_t>> ReadValues(const std::vector<GameValue>& values);

  // Writes all of `bytes` at `address`; true when every byte was written.
  bool WriteBytes(GameAddress address, ByteView bytes);
  // Writes the low `value.size` bytes of `content`, low byte first; false for a size that is
  // not 1, 2 or 4.
  bool WriteValue(GameValue value, std::uint32_t content);
  // Writes contents[i] into values[i] (the two the same length) and says for each whether it
  // was written. Values that lie one after the other are written in one transfer; when the
  // game refuses such a run, each of its values is written on its own, so a refused value
  // does not stop the others.
  std::vector<bool> WriteValues(const std::vector<GameValue>& values, const std::vector<std::uint32_t>& contents);

  // GBK text of the UTF-16LE units up to the first NUL unit; empty for empty input.
  std::string NameText(const ByteBuffer& units) const { return decode_name_(units); }

  // The game this session is open on (see GameTransfers::Game); nothing when the game could
  // not be opened. A write made in one game is never taken back in another.
  std::optional<GameProcess> Game() const { return transfers_->Game(); }

 private:
  std::unique_ptr<GameTransfers> transfers_;
  NameDecoder decode_name_;
};

}  // namespace quorvane::game
