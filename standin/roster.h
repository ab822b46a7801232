// The stand-in game's player table: which players it holds and what every value of every
// record is. Shared by the stand-in (which lays the table out in its memory) and the tests
// (which compute what they must find there), so the rules exist once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::standin {

// Where the game keeps things (the tool's layout constants name the same places).
inline constexpr std::uint32_t kRosterPointerAddress = 0x05162F4C;
inline constexpr std::uint32_t kPlayerTableOffset = 0x1C;
inline constexpr std::uint32_t kCareerPlayerSlotAddress = 0x0507EB38;
inline constexpr std::uint32_t kRecordSize = 0x260;
inline constexpr std::uint32_t kRecordDwords = kRecordSize / 4;  // 152, names included
inline constexpr std::uint32_t kFirstValueSlot = 2;              // slots 0, 1: name addresses

// Index the career slot holds at start, and the bytes that surround it (a 2-byte write
// must leave them alone).
inline constexpr std::uint16_t kInitialCareerPlayer = 5;
inline constexpr std::uint16_t kCareerSlotNeighbour = 0xC5C5;

// A one-page block at a fixed address whose next page cannot be read from another
// process: a name placed at its end can be read in short pieces but not in one 200-byte
// read. (Under Wine, pages that another process cannot read are not just any free page;
// the stand-in checks this one at start.)
inline constexpr std::uint32_t kEdgePageAddress = 0x60000000;
inline constexpr std::uint32_t kEdgeNameAddress = kEdgePageAddress + 0x1000 - 24;
inline constexpr char16_t kEdgeName[] = u"EdgeName";

inline constexpr std::size_t kDefaultRosterSize = 1500;
// Named records placed after the terminator: the table must end at the empty record.
inline constexpr std::size_t kRecordsAfterTerminator = 3;

struct PlayerNames {
  std::u16string name_a;  // stored first in the record
  std::u16string name_b;
};

// Records in table order, the terminator (both names empty) and the records after it included.
struct Roster {
  std::vector<PlayerNames> records;
};

// Indexes of the special players in a generated roster large enough to hold them.
enum SpecialRecord : std::size_t {
  kChineseRecord = 1,       // both names Chinese
  kAccentedRecord = 2,      // name A holds č, ć and ř, which GBK cannot hold
  kLongNameRecord = 3,      // name A longer than 100 code units
  kOnlyNameARecord = 4,     // name B empty
  kOnlyNameBRecord = 5,     // name A empty
  kSpecialRecordCount = 6,
};
inline constexpr std::size_t kLongNameUnits = 120;

// `named_players` named records (the special ones first, as far as they fit), then the
// terminator, then kRecordsAfterTerminator named records.
Roster GenerateRoster(std::size_t named_players);

// Index of the first record whose two names are empty; records.size() when there is none.
std::size_t TerminatorIndex(const Roster& roster);

// The value of dword `slot` (kFirstValueSlot..kRecordDwords-1) of record `record`: distinct
// for every record below 2^20 and every slot, never 0 or 0xFFFFFFFF.
std::uint32_t RecordValue(std::uint32_t record, std::uint32_t slot);

// The game dropping record `dropped` from a table of `record_count` records: every later
// record moves down by one place, names and values alike, and the last keeps what it held.
// Returns the record (numbered as before the drop) whose contents record `index` holds
// afterwards.
std::size_t RecordHeldAfterDrop(std::size_t index, std::size_t dropped, std::size_t record_count);

// Roster file: UTF-8, one record per line, "name A<TAB>name B"; a line without a tab
// holds name A only. Returns nothing for text that is not valid UTF-8.
std::optional<Roster> ParseRosterText(std::string_view utf8);
// The file text of a roster (ParseRosterText(FormatRosterText(r)) gives r back).
std::string FormatRosterText(const Roster& roster);

}  // namespace quorvane::standin
