// A game's memory for host tests: mapped pages of bytes, as the game's memory can be read a
// whole 4 KB page or not at all, reads and writes that fail where a page is missing or where
// a test refuses them, a game that can exit after a given number of reads, a log of every
// write attempted, and counts of every call the player operations make and of the game's
// openings for read sessions.
// Names are stored as UTF-16 units that stand for GBK characters one to one (an ASCII
// byte, or lead << 8 | trail), so NameText can turn them back without a code page.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "players/player_game_access.h"

namespace quorvane::players {

class FakeGame : public PlayerGameAccess {
 public:
  struct Write {
    GameAddress address;
    ByteBuffer bytes;
    bool succeeded;
  };

  GameIdentity Identity() override {
    ++calls;
    return {process_id, window, table_base};
  }
  GameAddress PlayerTableBase() override {
    ++calls;
    return table_base;
  }
  GameAddress RenewPlayerTableBase() override {
    ++calls;
    ++renewals;
    if (table_base_now) table_base = *table_base_now;
    return table_base;
  }
  std::uint32_t PlayerRecordSize() override {
    ++calls;
    return 0x260;
  }
  GameAddress CareerPlayerSlot() override {
    ++calls;
    return career_slot;
  }
  std::optional<std::int32_t> ReadDword(GameAddress address) override;
  bool WriteDword(GameAddress address, std::int32_t value) override;
  ByteBuffer ReadBytes(GameAddress address, std::uint32_t count) override;
  bool WriteBytes(GameAddress address, const ByteBuffer& bytes) override;
  std::unique_ptr<GameReadSession> OpenReadSession() override;
  std::string NameText(const ByteBuffer& bytes) override;

  // Maps every page that [start, start + size) touches, as zeros where it was not mapped
  // yet (the range must end at or below 2^32).
  void Map(GameAddress start, std::uint32_t size);
  // Unmaps every page that [start, start + size) touches.
  void Unmap(GameAddress start, std::uint32_t size);
  // Test setup: puts bytes or a dword into mapped memory, ignoring refusals.
  void Poke(GameAddress address, const ByteBuffer& bytes);
  void PokeDword(GameAddress address, std::int32_t value);
  // The dword in mapped memory, whatever is refused; nothing outside the regions.
  std::optional<std::int32_t> PeekDword(GameAddress address) const;

  // Where the last attach found the player table.
  GameAddress table_base = 0;
  // Where the game's pointer chain leads now, when the game has moved its table since the
  // last attach (another roster loaded between two ticks); nothing while it has not.
  std::optional<GameAddress> table_base_now;
  std::size_t renewals = 0;  // RenewPlayerTableBase calls
  std::int32_t process_id = 1234;
  std::int32_t window = 0x10010;
  GameAddress career_slot = 0x0507EB38;
  std::set<GameAddress> refused_reads;   // a transfer starting here fails
  std::set<GameAddress> refused_writes;  // a transfer starting here fails
  std::vector<Write> writes;
  // Calls of the PlayerGameAccess interface and of its read sessions, each counted once.
  std::size_t calls = 0;
  std::size_t single_reads = 0;  // ReadDword and ReadBytes calls: each opens the game anew
  std::size_t openings = 0;      // read sessions opened
  std::size_t closings = 0;      // read sessions closed
  // Every read made through a read session: address and count.
  std::vector<std::pair<GameAddress, std::uint32_t>> session_reads;
  // When set, the game exits once this many more reads (of any kind) have been made: every
  // read and write fails from then on.
  std::optional<std::size_t> exits_after_reads;

  // A read through a read session (the session's ReadBytes).
  ByteBuffer SessionRead(GameAddress address, std::uint32_t count);

 private:
  using Page = std::vector<std::uint8_t>;
  // Counts a read towards exits_after_reads; false when the game has exited before it.
  bool StillRunningForRead();
  // Writes and logs `bytes` at `address`; true when every byte was written.
  bool Store(GameAddress address, const ByteBuffer& bytes);
  // Copies [address, address + count) out of or into the pages; false, copying nothing,
  // when a page of the range is missing or the range runs past 2^32.
  bool Load(GameAddress address, std::uint32_t count, std::uint8_t* out) const;
  bool Save(GameAddress address, const ByteBuffer& bytes);
  // The page holding `address`, or null.
  const Page* PageOf(std::uint64_t address) const;

  std::map<std::uint32_t, Page> pages_;  // by page number
  bool exited_ = false;
};

// The fake's UTF-16 form of a GBK text, NUL unit included.
ByteBuffer FakeWideName(std::string_view gbk);

// A player of a fake table; a name given as nullopt has an address nothing is mapped at.
struct FakePlayer {
  std::optional<std::string> name_a;
  std::optional<std::string> name_b;
};

// Where BuildPlayerTable lays things out.
inline constexpr GameAddress kFakeTableBase = 0x05200000;
inline constexpr GameAddress kFakeNamesBase = 0x05400000;
inline constexpr GameAddress kUnmappedAddress = 0x60000000;

// Lays out `players` as the table at kFakeTableBase, followed by one record whose name
// addresses point at nothing; each name gets 200 bytes of its own. Element k >= 2 of record
// n holds FakeRecordValue(n, k). Sets table_base.
void BuildPlayerTable(FakeGame& game, const std::vector<FakePlayer>& players);

// Distinct for every record and element, never 0 or -1.
std::int32_t FakeRecordValue(std::uint32_t record, std::uint32_t element);

}  // namespace quorvane::players
