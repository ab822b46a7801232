// Reading much of the game's memory through one read session in few transfers, with the
// same results as one transfer per value: the player table in blocks of records, and
// short ranges such as names through whole pages, each page read at most once.
//
// The game's memory can be read or not a whole 4 KB page at a time, so a range can be read
// exactly when each of its pages can: a read of the pages gives the same bytes as a read of
// the range itself, and a range with a page that fails is read once more in one piece.
// Every address and length that comes from the game is checked before use; nothing here
// trusts what it reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "players/player_game_access.h"

namespace quorvane::players {

// The unit in which the game's memory is readable or not.
inline constexpr std::uint32_t kGamePageSize = 0x1000;

// Reads ranges of the game's memory a page at a time and keeps the pages (and the pages
// that failed) for the reader's lifetime, so each is read at most once. Holds at most
// `page_capacity` pages: past that it forgets them all and starts over.
class GamePageReader {
 public:
  static constexpr std::size_t kDefaultPageCapacity = 1024;  // 4 MB

  explicit GamePageReader(GameSession& session, std::size_t page_capacity = kDefaultPageCapacity)
      : session_(session), page_capacity_(page_capacity == 0 ? 1 : page_capacity) {}
  GamePageReader(const GamePageReader&) = delete;
  GamePageReader& operator=(const GamePageReader&) = delete;

  // Exactly `count` bytes from `address`, or an empty buffer when the range cannot be read
  // or runs past 2^32: the result of one read of the whole range. A range with a page that
  // cannot be read whole is read in one piece.
  ByteBuffer Read(GameAddress address, std::uint32_t count);

  // The dword at `address`; nothing when it cannot be read.
  std::optional<std::int32_t> ReadDword(GameAddress address);

 private:
  // The page starting at `page`, read at its first use; null when it cannot be read.
  const ByteBuffer* Page(GameAddress page);

  GameSession& session_;
  std::size_t page_capacity_;
  // A failed page is held as an empty buffer.
  std::unordered_map<GameAddress, ByteBuffer> pages_;
};

// Reads dwords at the start of the records of a table (the name pointers), a block of up to
// kRecordsPerBlock records a transfer. Where a block cannot be read as a whole (the table's
// end, or a hole, lies inside it), each dword of that block is read on its own through the
// page reader, so every dword that a read of its own would give is still given.
class RecordBlockReader {
 public:
  static constexpr std::uint32_t kRecordsPerBlock = 256;
  // Dwords read at the start of each record.
  static constexpr std::uint32_t kLeadingDwords = 2;

  RecordBlockReader(GameSession& session, GamePageReader& pages, GameAddress table_base,
                    std::uint32_t record_size);
  RecordBlockReader(const RecordBlockReader&) = delete;
  RecordBlockReader& operator=(const RecordBlockReader&) = delete;

  // Dword `element` (below kLeadingDwords) of record `index`, at
  // RecordElementAddress(PlayerRecordAddress(table_base, record_size, index), element);
  // nothing when it cannot be read. Cheapest when records are asked for in order.
  std::optional<std::int32_t> ReadDword(std::uint32_t index, std::uint32_t element);

 private:
  // Reads the block holding record `index`, unless it is the block held.
  void LoadBlockOf(std::uint32_t index);

  GameSession& session_;
  GamePageReader& pages_;
  GameAddress table_base_;
  std::uint32_t record_size_;
  std::uint32_t records_per_block_;
  bool block_loaded_ = false;
  std::uint32_t block_first_ = 0;
  // The block's bytes from its first record's start to its last record's leading dwords;
  // empty when the block could not be read as a whole.
  ByteBuffer block_;
};

// Reads whole records of a table (their first kPlayerClipboardElements dwords) in blocks of up
// to kRecordsPerBlock records a transfer, the block that starts at the record asked for when it
// is not the one held. A block that cannot be read whole (the table's end lies inside it) is
// read record by record, each value as a read of its own gives it. Cheapest when records are
// asked for in ascending order.
class RecordValuesReader {
 public:
  static constexpr std::uint32_t kRecordsPerBlock = 256;

  RecordValuesReader(GameSession& session, GameAddress table_base, std::uint32_t record_size)
      : session_(session), table_base_(table_base), record_size_(record_size) {}
  RecordValuesReader(const RecordValuesReader&) = delete;
  RecordValuesReader& operator=(const RecordValuesReader&) = delete;

  // The dwords of record `record`; nothing for a value that cannot be read.
  std::vector<std::optional<std::uint32_t>> Values(std::uint32_t record);

 private:
  void Load(std::uint32_t record);

  GameSession& session_;
  GameAddress table_base_;
  std::uint32_t record_size_;
  bool loaded_ = false;
  std::uint32_t first_ = 0;
  ByteBuffer block_;  // empty when the block could not be read whole
};

}  // namespace quorvane::players
