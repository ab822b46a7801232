/*
 * Checks roster generation, the roster text format, the index arithmetic after one record is
 * dropped, and the option parser. A generated table holds the requested records, a terminator at
 * the index equal to that size, and kRecordsAfterTerminator more records behind it. The text test
 * sends a hand-made roster through FormatRosterText and back through ParseRosterText, then feeds
 * the parser plain and malformed input. Tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "standin/roster.h"
#include "standin/standin_options.h"

namespace quorvane::standin {
namespace {

TEST(GenerateRoster, DefaultRosterHoldsTheSpecialPlayersAndDistinctValues) {
  const Roster roster = GenerateRoster(kDefaultRosterSize);
  ASSERT_EQ(roster.records.size(), kDefaultRosterSize + 1 + kRecordsAfterTerminator);
  EXPECT_EQ(TerminatorIndex(roster), kDefaultRosterSize);

  // One set spans the whole table, terminator and trailing records included, so a value points
  // back to a single record and slot. insert reports false on a repeat.
  std::unordered_set<std::uint32_t> values;
  for (std::uint32_t record = 0; record < roster.records.size(); ++record) {
    for (std::uint32_t slot = kFirstValueSlot; slot < kRecordDwords; ++slot) {
      const std::uint32_t value = RecordValue(record, slot);
      EXPECT_NE(value, 0u);
      EXPECT_NE(value, 0xFFFFFFFFu);
      EXPECT_TRUE(values.insert(value).second) << "record " << record << " slot " << slot;
    }
  }

  const auto& r = roster.records;
  EXPECT_EQ(r[kChineseRecord].name_a, u"姚");
  EXPECT_EQ(r[kChineseRecord].name_b, u"明");
  for (char16_t accent : {u'č', u'ć', u'ř'}) {
    EXPECT_NE(r[kAccentedRecord].name_a.find(accent), std::u16string::npos);
  }
  EXPECT_GT(r[kLongNameRecord].name_a.size(), 100u);
  EXPECT_TRUE(r[kOnlyNameARecord].name_b.empty());
  EXPECT_FALSE(r[kOnlyNameARecord].name_a.empty());
  EXPECT_TRUE(r[kOnlyNameBRecord].name_a.empty());
  EXPECT_FALSE(r[kOnlyNameBRecord].name_b.empty());

  std::size_t chinese = 0;
  for (std::size_t i = 0; i < kDefaultRosterSize; ++i) {
    if (i != kOnlyNameARecord && i != kOnlyNameBRecord) {
      EXPECT_FALSE(r[i].name_a.empty() || r[i].name_b.empty()) << "record " << i;
    }
    // For the empty name_a of kOnlyNameBRecord, index 0 is the string's null character, so it is
    // readable and not counted. 0x4E00 is where the CJK Unified Ideographs block starts.
    if (r[i].name_a[0] >= 0x4E00) ++chinese;
  }
  EXPECT_GT(chinese, 100u);
  // Two empty names are what marks a terminator, so no record behind the real one may look like
  // that.
  for (std::size_t i = kDefaultRosterSize + 1; i < r.size(); ++i) {
    EXPECT_FALSE(r[i].name_a.empty() && r[i].name_b.empty()) << "record " << i;
  }
}

TEST(GenerateRoster, SmallRosterKeepsTheTerminatorInPlace) {
  for (std::size_t size : {0u, 1u, 3u, 6u, 7u}) {
    const Roster roster = GenerateRoster(size);
    EXPECT_EQ(TerminatorIndex(roster), size);
    EXPECT_EQ(roster.records.size(), size + 1 + kRecordsAfterTerminator);
  }
}

TEST(RecordHeldAfterDrop, LaterRecordsMoveDownByOneAndTheLastKeepsItsOwn) {
  const struct {
    std::size_t index, dropped, held;
  } cases[] = {
      {3, 4, 3}, {4, 4, 5}, {8, 4, 9}, {9, 4, 9},  // of 10 records, record 4 dropped
      {0, 0, 1}, {9, 9, 9}, {12, 4, 12},           // the first, the last, one past the table
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RecordHeldAfterDrop(c.index, c.dropped, 10), c.held) << c.index << " after dropping " << c.dropped;
  }
}

TEST(RosterText, RoundTripsAndRejectsMalformedUtf8) {
  Roster roster;
  // The record with two empty names sits in the middle to show that formatting and parsing go on
  // past it. The last name is a surrogate pair in UTF-16 and four bytes in UTF-8.
  roster.records = {{u"姚", u"明"}, {u"", u"Onlygiven"}, {u"Onlyfamily", u""}, {u"", u""},
                    {u"Kovářčić", u"𝄞"}};
  const std::string text = FormatRosterText(roster);
  const auto parsed = ParseRosterText(text);
  ASSERT_TRUE(parsed);
  ASSERT_EQ(parsed->records.size(), roster.records.size());
  for (std::size_t i = 0; i < roster.records.size(); ++i) {
    EXPECT_EQ(parsed->records[i].name_a, roster.records[i].name_a);
    EXPECT_EQ(parsed->records[i].name_b, roster.records[i].name_b);
  }

  // CRLF and LF both end a line, a line without a tab fills name_a alone, and the empty line is a
  // record. The final newline starts no fourth record.
  const auto plain = ParseRosterText("Adams\tAaron\r\nNash\n\n");
  ASSERT_TRUE(plain);
  ASSERT_EQ(plain->records.size(), 3u);
  EXPECT_EQ(plain->records[0].name_b, u"Aaron");
  EXPECT_EQ(plain->records[1].name_a, u"Nash");
  EXPECT_TRUE(plain->records[1].name_b.empty());
  EXPECT_EQ(TerminatorIndex(*plain), 2u);

  // In order: an overlong form, a cut-off sequence, a surrogate, a code point above 0x10FFFF, a
  // lone continuation byte, and an invalid byte after a tab.
  for (const char* bad : {"\xC0\x80", "\xE4\xB8", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "a\t\xFF"}) {
    EXPECT_FALSE(ParseRosterText(bad)) << bad;
  }
}

TEST(StandinOptions, ParsesEveryOptionAndRejectsMistakes) {
  const auto options = ParseStandinOptions({"--players", "12", "--roster-pointer", "-1", "--hidden",
                                            "--second-window", "--edge-name", "3", "--title", "x y",
                                            "--class", "C", "--ready-event", "E", "--roster-file", "f"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->players, 12u);
  EXPECT_EQ(options->roster_pointer, 0xFFFFFFFFu);
  EXPECT_TRUE(options->hidden);
  EXPECT_TRUE(options->second_window);
  EXPECT_EQ(options->edge_name_record, 3u);
  EXPECT_EQ(options->title, "x y");
  EXPECT_EQ(options->window_class, "C");
  EXPECT_EQ(options->ready_event, "E");
  EXPECT_EQ(options->roster_file, "f");

  const auto defaults = ParseStandinOptions({});
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->players, kDefaultRosterSize);
  EXPECT_EQ(defaults->title, "NBA 2K11 stand-in");
  EXPECT_FALSE(defaults->roster_pointer);

  // An explicit zero is accepted as a value.
  EXPECT_EQ(ParseStandinOptions({"--roster-pointer", "0x0"})->roster_pointer, 0u);
  // Numbers must be present, use up their whole argument and stay in range: 0x100000000 is one
  // more than 32 bits hold.
  const std::vector<std::vector<std::string>> bad = {
      {"--unknown"}, {"--players"}, {"--players", "12x"}, {"--players", "2000000"},
      {"--roster-pointer", "0x100000000"}, {"--edge-name", ""}};
  for (const auto& arguments : bad) EXPECT_FALSE(ParseStandinOptions(arguments)) << arguments[0];
}

}  // namespace
}  // namespace quorvane::standin
