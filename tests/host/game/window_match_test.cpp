#include "game/window_match.h"

#include <gtest/gtest.h>

namespace quorvane::game {
namespace {

// Byte escapes, not Chinese literals: the title bytes must not depend on the source charset.
struct TitleCase {
  const char* title;
  const char* pattern;
  bool matches;
};

TEST(TitleMatchesPattern, FollowsCaseApostrophesAndGbkBoundaries) {
  const TitleCase cases[] = {
      {"NBA 2K11", "NBA 2K11", true},
      {"NBA 2K11 stand-in", "NBA 2K11", true},
      {"nba 2k11", "NBA 2K11", false},
      {"NBA 2k11", "NBA 2K11", false},
      {"", "", true},
      {"anything", "", true},
      {"", "''", true},
      {"", "x", false},
      // Apostrophes anchor at the start and the end of the title.
      {"NBA 2K11 stand-in", "'NBA 2K11", true},
      {"The NBA 2K11", "'NBA 2K11", false},
      {"The NBA 2K11", "NBA 2K11'", true},
      {"NBA 2K11 stand-in", "NBA 2K11'", false},
      {"NBA 2K11", "'NBA 2K11'", true},
      {"NBA 2K11 x", "'NBA 2K11'", false},
      // 0xB0 0x41 is one double-byte character: its trail byte 'A' cannot start a match.
      {"\xB0" "AB", "AB", false},
      {"\xB0" "AB", "B", true},
      {"\xB0" "AB", "\xB0" "A", true},
      // The bytes 0x81 0x81 straddle two characters here, so they are not found.
      {"\xC4\x81\x81\x40", "\x81\x81", false},
      {"\xC4\x81\x81\x40", "\x81\x40", true},
      // A lead byte at the very end steps over the closing apostrophe without reading further.
      {"x\xB0", "y'", false},
      {"\xD2\xA6\xC3\xF7 NBA 2K11", "NBA 2K11", true},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(std::string("title '") + c.title + "' pattern '" + c.pattern + "'");
    EXPECT_EQ(TitleMatchesPattern(c.title, c.pattern), c.matches);
  }
}

TEST(FirstMatchingWindow, ComparesClassExactlyAndTakesTheFirstMatch) {
  const std::vector<WindowRecord> windows = {
      {11, "NBA2K11", "NBA 2K11"},        // class in capitals
      {12, "nba2k11", "nba 2k11"},        // title in lower case
      {13, "nba2k11x", "NBA 2K11"},       // class longer
      {14, "nba2k11", "NBA 2K11 first"},  // the first real match
      {15, "nba2k11", "NBA 2K11 second"},
      {16, "Other", "other"},
  };
  EXPECT_EQ(FirstMatchingWindow(windows, "nba2k11", "NBA 2K11"), 14);
  EXPECT_EQ(FirstMatchingWindow(windows, "nba2k11", ""), 12);
  EXPECT_EQ(FirstMatchingWindow(windows, "", "NBA 2K11"), 11);
  EXPECT_EQ(FirstMatchingWindow(windows, "", "'NBA 2K11 second'"), 15);
  EXPECT_EQ(FirstMatchingWindow(windows, "nba2k12", "NBA 2K11"), -1);
  EXPECT_EQ(FirstMatchingWindow({}, "nba2k11", "NBA 2K11"), -1);
  EXPECT_EQ(FirstMatchingWindow(windows, "", ""), 0);
}

}  // namespace
}  // namespace quorvane::game
