// A game's memory for host tests: mapped pages of bytes, as the game's memory can be read a
// whole 4 KB page or not at all, the pointer chain to the player table held in that memory,
// transfers that fail where a page is missing or where a test refuses them (a refused write
// landing in part), a game that can exit after a given number of reads, a log of every write
// transfer asked for, and counts of the game's openings.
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
  // One transfer asked of the game, as asked, and whether the game took it whole.
  struct Write {
    GameAddress address;
    ByteBuffer bytes;
    bool succeeded;
  };

  GameAddress PlayerTableBase() override { return table_base; }
  // Follows the chain in the fake's memory as the program follows the game's
  // (game::FollowPlayerTableChain) and keeps the result as the attachment's.
  GameAddress RenewPlayerTableBase(GameSession& session) override;
  std::uint32_t PlayerRecordSize() override { return 0x260; }
  GameAddress CareerPlayerSlot() override { return career_slot; }
  bool BackedUp(const game::GameProcess& game) override {
    for (const auto& backup : backups) {
      if (backup.first == game) return true;
    }
    return false;
  }
  // A backup the fake keeps in memory: its bytes are read back as a roster file when it is
  // kept, so `backups` holds what the file gives back.
  std::unique_ptr<BackupWriting> StartBackup(const game::GameProcess& game) override;
  // A session over one opening of the fake (counted in `openings` and `closings`), whose
  // names are decoded by NameText. It is open on {process_id, creation_time} as they are at
  // the opening, or on no game once the game has exited.
  std::unique_ptr<GameSession> OpenSession() override;

  // For tests: what one transfer of the fake's memory gives, outside any session and counted
  // nowhere.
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
  // The game's pointer chain leads to `table` from now on (the roster pointer and the
  // structure it points to are mapped as needed); the attachment learns it at its next
  // renewal.
  void PointChainAt(GameAddress table);
  bool Running() const { return !exited_; }
  // When set, the game's process cannot be opened (as one that runs with more rights than
  // the tool): every session is open on no game and every transfer fails.
  bool refuses_opening = false;

  // The values the game was asked to write, one entry per value: a transfer of up to 4 bytes
  // is one entry, whatever became of it; a run of several dwords the game took is one entry
  // per dword. A run it refused is left out, since the session then asks for each of its
  // values on its own; `attempts` keeps it.
  std::vector<Write> ValuesAsked() const;

  // Every backup kept, in order: the game and its table's players as the file reads back.
  std::vector<std::pair<game::GameProcess, std::vector<RosterPlayer>>> backups;
  bool backup_fails = false;  // the backup cannot be written
  std::vector<std::string> backup_files;  // every backup's bytes, as written

  // Where the last attach (or an operation's renewal) found the player table.
  GameAddress table_base = 0;
  std::size_t renewals = 0;  // RenewPlayerTableBase calls
  std::int32_t process_id = 1234;
  std::uint64_t creation_time = 0x01D9000012345678;
  GameAddress career_slot = 0x0507EB38;
  std::set<GameAddress> refused_reads;   // a transfer that covers this address fails
  // A write transfer that covers this address fails, after writing the bytes before the first
  // such address, as a transfer that runs into memory the game will not have written stops
  // there.
  std::set<GameAddress> refused_writes;
  // Every write transfer asked of the game through a session, in order, taken or refused.
  std::vector<Write> attempts;
  std::size_t openings = 0;  // sessions opened
  std::size_t closings = 0;  // sessions closed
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

// Where the fake keeps the pointer chain to its table: the game's own places.
inline constexpr GameAddress kFakeRosterPointerAddress = 0x05162F4C;
inline constexpr GameAddress kFakeRosterStructure = 0x05170000;
inline constexpr GameAddress kFakeTableOffset = 0x1C;
// Where BuildPlayerTable lays things out.
inline constexpr GameAddress kFakeTableBase = 0x05200000;
inline constexpr GameAddress kFakeNamesBase = 0x05400000;
inline constexpr GameAddress kUnmappedAddress = 0x60000000;

// Lays out `players` as the table at kFakeTableBase, followed by one record whose name
// addresses point at nothing; each name gets 200 bytes of its own. Element k >= 2 of record
// n holds FakeRecordValue(n, k). Points the chain at the table and sets table_base, as an
// attach would find it.
void BuildPlayerTable(FakeGame& game, const std::vector<FakePlayer>& players);

// Distinct for every record and element, never 0 or -1.
std::int32_t FakeRecordValue(std::uint32_t record, std::uint32_t element);

}  // namespace quorvane::players
