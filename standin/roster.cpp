#include "standin/roster.h"

#include <array>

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

PlayerNames GeneratedPlayer(std::size_t index) {
  if (index % 10 == 7) {
    return {std::u16string(kChineseFamilyNames[index % kChineseFamilyNames.size()]),
            std::u16string(kChineseGivenNames[(index / 3) % kChineseGivenNames.size()])};
  }
  return {std::u16string(kFamilyNames[index % kFamilyNames.size()]),
          std::u16string(kGivenNames[(index / kFamilyNames.size()) % kGivenNames.size()])};
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

Roster GenerateRoster(std::size_t named_players) {
  Roster roster;
  roster.records.reserve(named_players + 1 + kRecordsAfterTerminator);
  for (std::size_t i = 0; i < named_players; ++i) {
    const bool special = i >= kChineseRecord && i < kSpecialRecordCount;
    roster.records.push_back(special ? SpecialPlayer(i) : GeneratedPlayer(i));
  }
  roster.records.push_back({});  // the terminator: both names empty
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

std::size_t RecordHeldAfterDrop(std::size_t index, std::size_t dropped, std::size_t record_count) {
  if (index < dropped || index + 1 >= record_count) return index;
  return index + 1;
}

std::uint32_t RecordValue(std::uint32_t record, std::uint32_t slot) {
  return 0x10000000u + ((record & 0xFFFFFu) << 8) + (slot & 0xFFu);
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length;
    char32_t c;
    if (lead < 0x80) { length = 1; c = lead; }
    else if ((lead & 0xE0) == 0xC0) { length = 2; c = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; c = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; c = lead & 0x07; }
    else return std::nullopt;
    if (length > utf8.size() - i) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const auto trail = static_cast<unsigned char>(utf8[i + k]);
      if ((trail & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (trail & 0x3F);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
    i += length;
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t c = utf16[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::optional<Roster> ParseRosterText(std::string_view utf8) {
  Roster roster;
  while (!utf8.empty()) {
    std::size_t end = utf8.find('\n');
    std::string_view line = utf8.substr(0, end);
    utf8 = end == std::string_view::npos ? std::string_view() : utf8.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    const auto name_a = Utf8ToUtf16(line.substr(0, tab));
    const auto name_b =
        Utf8ToUtf16(tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1));
    if (!name_a || !name_b) return std::nullopt;
    roster.records.push_back({*name_a, *name_b});
  }
  return roster;
}

std::string FormatRosterText(const Roster& roster) {
  std::string text;
  for (const PlayerNames& names : roster.records) {
    text += Utf16ToUtf8(names.name_a);
    text += '\t';
    text += Utf16ToUtf8(names.name_b);
    text += '\n';
  }
  return text;
}

}  // namespace quorvane::standin
