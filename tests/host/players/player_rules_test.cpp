#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "players/player_clipboard.h"
#include "players/player_item_text.h"
#include "players/player_record.h"
#include "players/text_to_integer.h"

namespace quorvane::players {
namespace {

// Byte escapes, not Chinese literals: the expected bytes must not depend on the source charset.
// 姚 = D2 A6, 明 = C3 F7 in GBK.
TEST(FormatPlayerItemText, SeparatorFollowsTheDigitCountAndNameBComesFirst) {
  struct Case {
    std::uint32_t index;
    const char* name_a;
    const char* name_b;
    const char* text;
  };
  const Case cases[] = {
      {0, "Adams", "Aaron", "0.   Aaron Adams"},
      {9, "A", "B", "9.   B A"},
      {10, "A", "B", "10.  B A"},
      {99, "A", "B", "99.  B A"},
      {100, "A", "B", "100. B A"},
      {999, "A", "B", "999. B A"},
      {1000, "A", "B", "1000.B A"},
      {65541, "A", "B", "65541.B A"},
      {4294967295u, "A", "B", "4294967295.B A"},
      // One name missing: it simply contributes nothing around the space.
      {7, "", "Bo", "7.   Bo "},
      {7, "Al", "", "7.    Al"},
      {3, "\xD2\xA6", "\xC3\xF7", "3.   \xC3\xF7 \xD2\xA6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(FormatPlayerItemText(c.index, c.name_a, c.name_b), c.text);
  }
}

TEST(TextToInteger, FoldsFullWidthFormsAndStopsAtTheFirstOtherCharacter) {
  struct Case {
    std::string text;
    std::int32_t value;
  };
  const Case cases[] = {
      {"", 0},
      {"0.   Aaron Adams", 0},
      {"7.   Bo Al", 7},
      {"1000.B A", 1000},
      {"12.5", 12},
      {"  42", 42},
      {"\t\n\v\f\r 5", 5},
      {"+8", 8},
      {"-3x", -3},
      {"- 3", 0},
      {"+-3", 0},
      {"abc", 0},
      {"007", 7},
      // Full-width digits, signs and the ideographic space (GBK rows A3 and A1).
      {"\xA3\xB1\xA3\xB2\xA3\xB3", 123},
      {"\xA3\xAD\xA3\xB4\xA3\xB5", -45},
      {"\xA3\xAB" "7", 7},
      {"\xA1\xA1\xA1\xA1" "9.", 9},
      {"1\xA3\xB2" "3", 123},
      {"\xA3\xB9\xA3\xAE" "5", 9},  // full-width full stop ends the number too
      {"3\xB0\xA1", 3},
      // A3 B1 here is the trail of B0 A3 and the lead of a cut character, not a digit one.
      {"\xB0\xA3\xB1", 0},
      {"5\xA3", 5},
      {"\xA3", 0},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      // Beyond 32 bits the value wraps instead of being undefined.
      {"2147483648", INT32_MIN},
      {"4294967297", 1},
      {"99999999999999999999", 1661992959},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextToInteger(c.text), c.value);
  }
}

TEST(TextToInteger, ALeadByteThatEndsTheViewReadsNothingPastIt) {
  struct Case {
    std::string bytes;
    std::size_t view;  // the text is the first `view` bytes
    std::int32_t value;
  };
  const Case cases[] = {
      {"1\xA3\xB2", 2, 1},  // with the byte after the view, A3 B2 would be a full-width 2
      {"\xA3\xB1\xA3\xB7", 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(TextToInteger(std::string_view(c.bytes.data(), c.view)), c.value);
    // The same view at the very end of a heap block: a read past it is an AddressSanitizer report.
    const auto block = std::make_unique<char[]>(c.view);
    std::memcpy(block.get(), c.bytes.data(), c.view);
    EXPECT_EQ(TextToInteger(std::string_view(block.get(), c.view)), c.value);
  }
}

TEST(PlayerRecordAddress, StepsByTheRecordSizeModulo2To32) {
  struct Case {
    GameAddress base;
    std::uint32_t index;
    GameAddress record;
  };
  const Case cases[] = {
      {0x05200000, 0, 0x05200000},
      {0x05200000, 12, 0x05201C80},
      {0x05200000, 0xFFFFFFFFu, 0x051FFDA0},  // index -1: the record before the table
      {0xFFFFFE00, 1, 0x00000060},
      {0, 7064091, 0x00000020},  // the product itself passes 2^32
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(PlayerRecordAddress(c.base, 0x260, c.index), c.record);
  }
  EXPECT_EQ(RecordElementAddress(0x05200000, 151), 0x0520025Cu);
  EXPECT_EQ(RecordElementAddress(0xFFFFFFFC, 1), 0u);
}

// The record offsets a paste writes, as the copy-and-paste table lists them.
std::vector<std::uint32_t> PastedOffsetsOfTheTable() {
  std::vector<std::uint32_t> offsets;
  for (std::uint32_t offset = 0x08; offset <= 0x10; offset += 4) offsets.push_back(offset);
  for (std::uint32_t offset = 0x18; offset <= 0x40; offset += 4) offsets.push_back(offset);
  for (std::uint32_t offset = 0x48; offset <= 0x25C; offset += 4) offsets.push_back(offset);
  return offsets;
}

TEST(PastedElements, AreTheOffsetsOfTheTableInAscendingOrder) {
  std::vector<std::uint32_t> offsets;
  for (std::uint8_t element : PastedElements()) offsets.push_back(4u * element);
  EXPECT_EQ(offsets, PastedOffsetsOfTheTable());
  for (std::size_t kept : {0u, 1u, 5u, 17u, 152u, 1000u}) EXPECT_FALSE(IsPastedElement(kept)) << kept;
}

TEST(PlayerClipboard, OnlyACopyWithEveryReadSucceededMayBePasted) {
  PlayerClipboard clipboard;
  EXPECT_FALSE(clipboard.HoldsCompleteCopy());  // the start-up zeros are no copy
  EXPECT_EQ(clipboard.Values()[151], 0);

  auto copy = [&](std::size_t failing_element, std::int32_t stored) {
    clipboard.BeginCopy();
    for (std::size_t k = 0; k < kPlayerClipboardElements; ++k) {
      clipboard.StoreRead(k, k == failing_element ? std::nullopt : std::optional<std::int32_t>(stored));
    }
  };
  copy(40, 7);
  EXPECT_FALSE(clipboard.HoldsCompleteCopy());
  EXPECT_EQ(clipboard.Values()[40], -1);
  EXPECT_EQ(clipboard.Values()[41], 7);

  // A stored 0xFFFFFFFF that was read successfully is a value like any other.
  copy(kPlayerClipboardElements, -1);
  EXPECT_TRUE(clipboard.HoldsCompleteCopy());
  EXPECT_EQ(clipboard.Values()[40], -1);

  clipboard.StoreRead(kPlayerClipboardElements, std::nullopt);  // outside: ignored
  EXPECT_TRUE(clipboard.HoldsCompleteCopy());
  clipboard.BeginCopy();
  EXPECT_FALSE(clipboard.HoldsCompleteCopy());
}

}  // namespace
}  // namespace quorvane::players
