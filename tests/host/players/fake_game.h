// A game's memory for host tests: mapped pages of bytes, as the game's memory can be read a
// whole 4 KB page or not at all, transfers that fail where a page is missing or where a test
// refuses them, a game that can exit after a given number of reads, a log of every write,
// and counts of every call the player operations make and of the game's openings.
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
  GameAddress RenewPlayerTableBase(GameSession&) override {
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
  // A session over one opening of the fake (counted in `openings` and `closings`), whose
  // names are decoded by NameText.
  std::unique_ptr<GameSession> OpenSession() override;

  // Outside any session, for tests: one transfer each, as a game-link primitive makes.
  std::optional<std::int32_t> ReadDword(GameAddress address);
  ByteBuffer ReadBytes(GameAddress address, std::uint32_t count);
  // The same as OpenSession: a session whose reads the page reader may use.
  std::unique_ptr<GameSession> OpenReadSession() { return OpenSession(); }
  // The fake's decoding of a name: its units back to the GBK bytes they stand for, up to
  // the first NUL unit.
  static std::string NameText(const ByteBuffer& bytes);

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
  std::set<GameAddress> refused_reads;   // a transfer that covers this address fails
  std::set<GameAddress> refused_writes;  // a transfer that covers this address fails
  // The values the game was asked to write, in order. A transfer of one value (up to 4
  // bytes) is one entry, whatever became of it; a run of several dwords that the game took
  // is one entry per dword; a run it refused is counted in refused_runs and not logged,
  // since the session then writes each of its values on its own, and those are logged.
  std::vector<Write> writes;
  std::size_t refused_runs = 0;
  std::size_t write_transfers = 0;  // writes through a session, each counted once
  // Calls of the PlayerGameAccess interface and transfers of its sessions, each counted once.
  std::size_t calls = 0;
  std::size_t single_reads = 0;  // ReadDword and ReadBytes calls outside a session
  std::size_t openings = 0;      // sessions opened
  std::size_t closings = 0;      // sessions closed
  // Every read made through a session: address and count.
  std::vector<std::pair<GameAddress, std::uint32_t>> session_reads;
  // When set, the game exits once this many more reads (of any kind) have been made: every
  // read and write fails from then on.
  std::optional<std::size_t> exits_after_reads;

  // The transfers of a session (the fake's GameTransfers).
  bool SessionRead(GameAddress address, std::uint8_t* out, std::uint32_t count);
  bool SessionWrite(GameAddress address, const std::uint8_t* bytes, std::uint32_t count);

 private:
  using Page = std::vector<std::uint8_t>;
  // Counts a read towards exits_after_reads; false when the game has exited before it.
  bool StillRunningForRead();
  // True when [address, address + count) covers an address of `refused`.
  static bool Refused(const std::set<GameAddress>& refused, GameAddress address, std::uint32_t count);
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
