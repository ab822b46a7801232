#include "tests/win32/tool/game_table_view.h"

#include <windows.h>

#include "players/player_clipboard.h"
#include "players/player_item_text.h"
#include "tests/win32/tool/tool_session.h"

namespace quorvane::test {
namespace {

// Names code page 936 outright, so the bytes don't depend on the system's code page. The first
// call measures and the second fills; empty text returns early because the API fails on a zero
// length.
std::string ToGbk(const std::u16string& text) {
  if (text.empty()) return std::string();
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int length = ::WideCharToMultiByte(936, 0, wide, static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(length), '\0');
  ::WideCharToMultiByte(936, 0, wide, static_cast<int>(text.size()), out.data(), length, nullptr, nullptr);
  return out;
}

std::wstring ItemOf(uint32_t index, const standin::PlayerNames& names) {
  return FromGbk(players::FormatPlayerItemText(index, ToGbk(names.name_a), ToGbk(names.name_b)));
}

}  // namespace

std::wstring ExpectedItem(const standin::Roster& roster, uint32_t index) {
  return ItemOf(index, roster.records[index]);
}

std::wstring ExpectedItemAfterSwap(const standin::Roster& roster, uint32_t index, uint32_t a, uint32_t b) {
  // Only the names move, the index stays: with a = 3 and b = 11, index 3 takes record 11's names
  // and index 5 its own.
  const uint32_t holder = index == a ? b : index == b ? a : index;
  return ItemOf(index, roster.records[holder]);
}

std::wstring ExpectedItemAfterDrop(const standin::Roster& roster, uint32_t index, uint32_t dropped) {
  return ItemOf(index, roster.records[standin::RecordHeldAfterDrop(index, dropped, roster.records.size())]);
}

namespace {

std::vector<uint32_t> RecordDwordsAt(const StandinGame& game, uint32_t table_base, uint32_t record) {
  const std::vector<uint8_t> bytes = game.ReadBytes(table_base + record * kRecordBytes, kRecordBytes);
  std::vector<uint32_t> dwords(kRecordDwords);
  // A short read skips the loop entirely, leaving zeros rather than a half-filled record.
  for (uint32_t i = 0; i < kRecordDwords && bytes.size() == kRecordBytes; ++i) {
    // Lowest byte first: 38 EB 07 05 becomes 0x0507EB38.
    dwords[i] = static_cast<uint32_t>(bytes[4 * i]) | static_cast<uint32_t>(bytes[4 * i + 1]) << 8 |
                static_cast<uint32_t>(bytes[4 * i + 2]) << 16 | static_cast<uint32_t>(bytes[4 * i + 3]) << 24;
  }
  return dwords;
}

}  // namespace

std::vector<uint32_t> RecordDwords(const StandinGame& game, uint32_t record) {
  return RecordDwordsAt(game, game.PlayerTableBase().value_or(0), record);
}

std::vector<std::vector<uint32_t>> TableDwords(const StandinGame& game, uint32_t records) {
  return TableDwordsAt(game, game.PlayerTableBase().value_or(0), records);
}

std::vector<std::vector<uint32_t>> TableDwordsAt(const StandinGame& game, uint32_t table_base, uint32_t records) {
  std::vector<std::vector<uint32_t>> table;
  for (uint32_t r = 0; r < records; ++r) table.push_back(RecordDwordsAt(game, table_base, r));
  return table;
}

std::vector<uint32_t> PastedRecord(const std::vector<uint32_t>& source, const std::vector<uint32_t>& target) {
  std::vector<uint32_t> pasted = target;
  // Elements past the end of a shorter source keep the target's values.
  for (uint32_t e = 0; e < pasted.size() && e < source.size(); ++e) {
    if (players::IsPastedElement(e)) pasted[e] = source[e];
  }
  return pasted;
}

}  // namespace quorvane::test
