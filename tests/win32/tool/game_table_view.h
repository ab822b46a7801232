// The end-to-end tests' view of the stand-in's player table: the item text the tool shows for
// a record, and a record's dwords read from the stand-in's memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standin/roster.h"
#include "tests/win32/support/standin_game.h"

namespace quorvane::test {

inline constexpr uint32_t kRecordBytes = 0x260;
inline constexpr uint32_t kRecordDwords = kRecordBytes / 4;
inline constexpr uint32_t kCareerSlot = 0x0507EB38;

// The item text the tool shows for record `index` of a roster, as W messages read it.
std::wstring ExpectedItem(const standin::Roster& roster, uint32_t index);
// The same after records `a` and `b` traded names.
std::wstring ExpectedItemAfterSwap(const standin::Roster& roster, uint32_t index, uint32_t a, uint32_t b);
// The same after the game dropped record `dropped` (standin::RecordHeldAfterDrop).
std::wstring ExpectedItemAfterDrop(const standin::Roster& roster, uint32_t index, uint32_t dropped);

// Record `record`'s dwords (all zero when it cannot be read).
std::vector<uint32_t> RecordDwords(const StandinGame& game, uint32_t record);
std::vector<std::vector<uint32_t>> TableDwords(const StandinGame& game, uint32_t records);
// The same for a table at `table_base`, wherever the game's pointer chain leads now.
std::vector<std::vector<uint32_t>> TableDwordsAt(const StandinGame& game, uint32_t table_base, uint32_t records);

// What a paste of `source` onto `target` leaves in the target record: the pasted elements
// from the source, every other one as it was.
std::vector<uint32_t> PastedRecord(const std::vector<uint32_t>& source, const std::vector<uint32_t>& target);

}  // namespace quorvane::test
