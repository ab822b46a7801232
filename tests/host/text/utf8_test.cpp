// UTF-8 checked and converted by hand: every form's first and last character, every way bytes
// fail to be UTF-8, and UTF-16 whose surrogates lack their partners. The bytes are written
// out by hand, so the encoder and the decoder cannot agree on a mistake.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/utf8.h"

namespace quorvane::text {
namespace {

TEST(Utf8, WellFormedBytesConvertBothWaysAndEveryMalformedFormIsRefused) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<std::u16string> utf16;  // nothing: not UTF-8
  };
  // The overlong rows spell characters that fit a shorter form: E0 9F BF would come to U+07FF,
  // which is properly DF BF. F4 90 80 80 would come to 0x110000, one past the last character. In
  // the GBK row D2 A6 happens to be a valid pair, and it is F7 after C3 that fails, so checking
  // must go on to the end. The literal holding C3 is split before the A because a hex escape would
  // otherwise take that letter as another digit.
  const Case cases[] = {
      {"empty", "", u""},
      {"ASCII and a NUL", std::string("a\0~\x7F", 4), std::u16string(u"a\0~\x7F", 4)},
      {"the first two-byte character", "\xC2\x80", u"\u0080"},
      {"the last two-byte character", "\xDF\xBF", u"\u07FF"},
      {"the first three-byte character", "\xE0\xA0\x80", u"\u0800"},
      {"Chinese", "\xE5\xA7\x9A\xE6\x98\x8E", u"\u59DA\u660E"},
      {"the last character before the surrogates", "\xED\x9F\xBF", u"\uD7FF"},
      {"the first character after them", "\xEE\x80\x80", u"\uE000"},
      {"the last three-byte character", "\xEF\xBF\xBF", u"\uFFFF"},
      {"the first four-byte character", "\xF0\x90\x80\x80", std::u16string{0xD800, 0xDC00}},
      {"an emoji", "\xF0\x9F\x98\x80", std::u16string{0xD83D, 0xDE00}},
      {"the last character", "\xF4\x8F\xBF\xBF", std::u16string{0xDBFF, 0xDFFF}},
      {"a continuation byte first", "\x80", std::nullopt},
      {"an overlong slash (C0)", "\xC0\xAF", std::nullopt},
      {"an overlong two-byte form (C1)", "\xC1\xBF", std::nullopt},
      {"an overlong three-byte form", "\xE0\x9F\xBF", std::nullopt},
      {"an overlong four-byte form", "\xF0\x8F\xBF\xBF", std::nullopt},
      {"a high surrogate", "\xED\xA0\x80", std::nullopt},
      {"a low surrogate", "\xED\xBF\xBF", std::nullopt},
      {"past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
      {"a lead byte no form uses (F5)", "\xF5\x80\x80\x80", std::nullopt},
      {"a five-byte form", "\xF8\x88\x80\x80\x80", std::nullopt},
      {"FF", "\xFF", std::nullopt},
      {"a character cut at the end", "a\xE5\xA7", std::nullopt},
      {"a lead byte followed by ASCII", "\xC3" "A", std::nullopt},
      {"GBK", "\xD2\xA6\xC3\xF7", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The check and the conversion must agree on every row, so neither can accept bytes that the
    // other refuses.
    EXPECT_EQ(IsUtf8(c.bytes), c.utf16.has_value());
    EXPECT_EQ(Utf16FromUtf8(c.bytes), c.utf16);
    // Refused bytes have no UTF-16 to convert back, so only accepted rows make the return trip.
    if (c.utf16) {
      EXPECT_EQ(Utf8FromUtf16(*c.utf16), c.bytes);
    }
  }
}

TEST(Utf8, ASurrogateWithoutItsPartnerBecomesTheReplacementCharacter) {
  struct Case {
    const char* what;
    std::u16string utf16;
    std::string bytes;
  };
  // EF BF BD is U+FFFD. A high surrogate without a partner uses up only itself, and the next unit
  // is looked at afresh: in D83D D83D DE00 the first becomes U+FFFD, while the second still joins
  // DE00 to give U+1F600.
  const Case cases[] = {
      {"a high surrogate alone", {0xD800}, "\xEF\xBF\xBD"},
      {"a low surrogate alone", {0xDC00}, "\xEF\xBF\xBD"},
      {"a high surrogate before a letter", {0xD83D, u'A'}, "\xEF\xBF\xBD" "A"},
      {"the pair the wrong way round", {0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"two high surrogates, then a low one", {0xD83D, 0xD83D, 0xDE00}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utf8FromUtf16(c.utf16), c.bytes);
  }
}

}  // namespace
}  // namespace quorvane::text
