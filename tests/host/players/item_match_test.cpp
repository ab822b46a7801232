#include <gtest/gtest.h>

#include <string>

#include "players/item_match.h"

namespace quorvane::players {
namespace {

// Byte escapes keep the GBK bytes independent of the source charset.
TEST(ItemContainsText, FoldsAsciiCapitalsAndStartsOnlyAtCharacterBoundaries) {
  struct Case {
    std::string item;
    std::string search;
    bool found;
  };
  const Case cases[] = {
      {"1.   Aaron Adams", "1", true},
      {"", "", true},
      {"7.   Bo Al", "", true},
      {"", "a", false},
      {"ab", "abc", false},
      {"7.   Aaron Adams", "aaron", true},
      {"7.   aaron adams", "ADAMS", true},
      {"7.   AARON", "aArOn", true},
      {"Zed", "zED", true},
      // Only 0x41-0x5A fold: the neighbours of the capitals stay apart from theirs.
      {"[", "{", false},
      {"@", "`", false},
      {"\xC1\xA1", "\xE1\xA1", false},
      // A trail byte in 0x41-0x5A folds like any other byte.
      {"\xB0\x41", "\xB0\x61", true},
      {"x\xB0\x61", "\xB0\x41", true},
      // A match may not begin on the trail byte of a double-byte character.
      {"x\xB0\x41\x42", "ab", false},
      {"x\xB0\x41\x42", "b", true},
      {"\xB0\x41", "a", false},
      {"\xC4\x81\x81\x40", "\x81\x81", false},
      {"\xC4\x81\x81\x40", "\x81\x40", true},
      // A lead byte at the very end is stepped over without reading past the item.
      {"x\xB0", "\xB0", true},
      {"x\xB0", "\xB0\xA1", false},
      {"x\xB0", "y", false},
      // The search text is used as typed: a trailing space must meet a space.
      {"12.  Bo Al", "Bo ", true},
      {"12.  Bob Al", "Bo ", false},
      {"12.  Bo Al", "12. ", true},
      {"1000.Bo Al", "1000. ", false},
      {"1000.Bo Al", ".", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("item '" + c.item + "' search '" + c.search + "'");
    EXPECT_EQ(ItemContainsText(c.item, c.search), c.found);
  }
}

}  // namespace
}  // namespace quorvane::players
