#include <windows.h>

#include <gtest/gtest.h>

#include "game/hex_text.h"
#include "game/wide_text.h"
#include "tests/win32/game/utf16_units.h"

namespace quorvane::game {
namespace {

TEST(HexTextToInt, ConvertsTheLayoutTextsWithAndWithoutPrefix) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"05162F4C", 0x05162F4C}, {"0x05162F4C", 0x05162F4C}, {"1C", 28},  {"0x1C", 28},
      {"260", 608},             {"0x260", 608},             {"0507EB38", 84405048},
      {"1c", 28},               {"", 0},                    {"zz", 0},   {"0x", 0},
      {"FFFFFFFF", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HexTextToInt(c.text), c.value) << "'" << c.text << "'";
  }
}

TEST(HexTextToInt, CapitalXIsNotAPrefix) {
  // "0X1C" becomes "0x0X1C": the hexadecimal digits end at the X, so the value is 0.
  EXPECT_EQ(HexTextToInt("0X1C"), 0);
}

TEST(WideBytesToText, ConvertsUpToTheFirstNulIntoGbk) {
  using namespace std::string_view_literals;
  const struct {
    ByteBuffer input;
    std::string text;  // GBK bytes (this file is compiled with a GBK execution charset)
  } cases[] = {
      {Units(u"Nash\0Steve"sv), "Nash"},
      {Units(u"Nash"), "Nash"},                      // no NUL: every unit of the buffer
      {Units(std::u16string(100, u'x')), std::string(100, 'x')},  // a full 200-byte name read
      {{}, ""},
      {Units(u"\0abc"sv), ""},
      {Units(u"姚明"), "姚明"},
      {Units(u"王 治郅"), "\xCD\xF5 \xD6\xCE\xDB\xA4"},
      {Units(u"Zubač Ćosić Kovář"), "Zuba? ?osi? Kov\xA8\xA2?"},  // č ć ř have no GBK form; á has
      {ByteBuffer{'A', 0, 'B', 0, 'C'}, "AB"},        // an odd last byte is no unit
      {ByteBuffer{'A'}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WideBytesToText(c.input), c.text) << "input of " << c.input.size() << " bytes";
  }
}

}  // namespace
}  // namespace quorvane::game
