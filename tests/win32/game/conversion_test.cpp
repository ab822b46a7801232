#include <windows.h>

#include <gtest/gtest.h>

#include "game/hex_text.h"
#include "game/wide_text.h"
#include "tests/win32/game/utf16_units.h"
#include "text/gbk_text.h"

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

// A name the game keeps decomposed (a letter, then its combining accent) and the same name
// typed precomposed are the same GBK bytes, whichever side each comes from: the game's names
// through the game link, typed text through the window-text boundary.
TEST(WideBytesToText, ANameStoredDecomposedAndTheSameNameTypedPrecomposedAreTheSameBytes) {
  const std::string expected = "Jos\xA8\xA6 Calder\xA8\xAE" "n";  // José Calderón
  const std::u16string decomposed = u"Jose\u0301 Caldero\u0301n";
  const std::u16string precomposed = u"Jos\u00E9 Calder\u00F3n";
  EXPECT_EQ(WideBytesToText(Units(decomposed)), expected);
  EXPECT_EQ(WideBytesToText(Units(precomposed)), expected);
  EXPECT_EQ(GbkFromWide(std::wstring(decomposed.begin(), decomposed.end())), expected);
  EXPECT_EQ(GbkFromWide(std::wstring(precomposed.begin(), precomposed.end())), expected);
}

}  // namespace
}  // namespace quorvane::game
