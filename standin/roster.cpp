/*
 * Builds player tables by rule from the index alone, so equal sizes give equal rosters, or reads
 * them from text and writes them back. The first record with two empty names ends a table,
 * whichever way it was made. The remaining functions are plain arithmetic on record numbers and
 * need no roster.
 */
#include "standin/roster.h"

#include <array>

#include "text/utf8.h"

namespace quorvane::standin {
namespace {

constexpr std::array<std::u16string_view, 16> kFamilyNames = {
    u"Adams",  u"Baker",   u"Carter", u"Dawson", u"Ellis",  u"Foster", u"Garcia", u"Harris",
    u"Irving", u"Jackson", u"Keller", u"Lowry",  u"Morris", u"Nash",   u"Owens",  u"Parker"};
constexpr std::array<std::u16string_view, 16> kGivenNames = {
    u"Aaron", u"Blake", u"Chris",  u"Derek", u"Evan",   u"Frank", u"Grant", u"Henry",
    u"Isaac", u"Jason", u"Kevin",  u"Lamar", u"Marcus", u"Nolan", u"Oscar", u"Paul"};
constexpr std::array<std::u16string_view, 8> kChineseFamilyNames = {
    u"王", u"李", u"张", u"刘", u"陈", u"杨", u"赵", u"周"};
constexpr std::array<std::u16string_view, 8> kChineseGivenNames = {
    u"建联", u"明", u"治郅", u"易", u"伟", u"磊", u"强", u"军"};

// Expects one of the five special indexes; another would give two empty names, which end the table
// early.
PlayerNames SpecialPlayer(std::size_t index) {
  switch (index) {
    case kChineseRecord: return {u"姚", u"明"};
    case kAccentedRecord: return {u"Kovářčić", u"Goran"};
    case kLongNameRecord: {
      std::u16string long_name;
      while (long_name.size() < kLongNameUnits) long_name += u"Abcdefghij";
      return {long_name.substr(0, kLongNameUnits), u"Long"};
    }
    case kOnlyNameARecord: return {u"Onlyfamily", u""};
    case kOnlyNameBRecord: return {u"", u"Onlygiven"};
    default: return {};
  }
}

// Indexes ending in 7 get Chinese names: 17 takes family 17 % 8 = 1 and given (17 / 3) % 8 = 5.
// Elsewhere the given name changes every 16 indexes, so 16 is Adams Blake.
PlayerNames GeneratedPlayer(std::size_t index) {
  if (index % 10 == 7) {
    return {std::u16string(kChineseFamilyNames[index % kChineseFamilyNames.size()]),
            std::u16string(kChineseGivenNames[(index / 3) % kChineseGivenNames.size()])};
  }
  return {std::u16string(kFamilyNames[index % kFamilyNames.size()]),
          std::u16string(kGivenNames[(index / kFamilyNames.size()) % kGivenNames.size()])};
}

}  // namespace

Roster GenerateRoster(std::size_t named_players) {
  Roster roster;
  roster.records.reserve(named_players + 1 + kRecordsAfterTerminator);
  for (std::size_t i = 0; i < named_players; ++i) {
    // Record 0 is an ordinary generated player; a small roster holds just the special records
    // below its size.
    const bool special = i >= kChineseRecord && i < kSpecialRecordCount;
    roster.records.push_back(special ? SpecialPlayer(i) : GeneratedPlayer(i));
  }
  roster.records.push_back({});  // the terminator: both names empty
  // Named, so a reader that runs past the terminator shows itself.
  for (std::size_t i = 0; i < kRecordsAfterTerminator; ++i) {
    roster.records.push_back({u"Hidden", u"After"});
  }
  return roster;
}

std::size_t TerminatorIndex(const Roster& roster) {
  for (std::size_t i = 0; i < roster.records.size(); ++i) {
    if (roster.records[i].name_a.empty() && roster.records[i].name_b.empty()) return i;
  }
  return roster.records.size();
}

// With 5 records and record 2 dropped, places 0 to 4 hold 0, 1, 3, 4, 4.
std::size_t RecordHeldAfterDrop(std::size_t index, std::size_t dropped, std::size_t record_count) {
  if (index < dropped || index + 1 >= record_count) return index;
  return index + 1;
}

// The masked fields do not overlap: record 5, slot 2 gives 0x10000502, and the highest possible
// value is 0x1FFFFFFF.
std::uint32_t RecordValue(std::uint32_t record, std::uint32_t slot) {
  return 0x10000000u + ((record & 0xFFFFFu) << 8) + (slot & 0xFFu);
}

std::optional<Roster> ParseRosterText(std::string_view utf8) {
  Roster roster;
  while (!utf8.empty()) {
    std::size_t end = utf8.find('\n');
    std::string_view line = utf8.substr(0, end);
    // A line feed at the very end adds no record, but an empty line before it becomes a
    // terminator.
    utf8 = end == std::string_view::npos ? std::string_view() : utf8.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    const auto name_a = text::Utf16FromUtf8(line.substr(0, tab));
    const auto name_b =
        text::Utf16FromUtf8(tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1));
    if (!name_a || !name_b) return std::nullopt;
    roster.records.push_back({*name_a, *name_b});
  }
  return roster;
}

// Nothing is escaped: the round trip needs a name A without tabs, names without line feeds, and a
// name B not ending in a carriage return.
std::string FormatRosterText(const Roster& roster) {
  std::string file_text;
  for (const PlayerNames& names : roster.records) {
    file_text += text::Utf8FromUtf16(names.name_a);
    file_text += '\t';
    file_text += text::Utf8FromUtf16(names.name_b);
    file_text += '\n';
  }
  return file_text;
}

}  // namespace quorvane::standin
