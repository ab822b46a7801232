/*
 * Decodes and encodes UTF-8 with plain arithmetic. DecodeAt alone judges what is well-formed:
 * IsUtf8 and Utf16FromUtf8 both step through the text by the lengths it returns and stop at the
 * first length of 0, so they accept exactly the same input. The other direction joins surrogate
 * pairs itself, leaves the bytes to AppendUtf8 and has no failure result.
 */
#include "text/utf8.h"

#include <cstddef>

namespace quorvane::text {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// Expects a code up to 0x10FFFF that is not a surrogate; the caller sees to both. U+20AC takes the
// three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The character that starts at `text[at]` and how many bytes it takes; a length of 0 when
// the bytes there are not a well-formed character.
struct Decoded {
  char32_t code = 0;
  std::size_t length = 0;
};

// The callers' loops keep `at` below the text's size, which both the first read and the later
// subtraction need.
Decoded DecodeAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    return {lead, 1};
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return {};  // a continuation byte first, or a lead byte no form uses
  }
  if (text.size() - at < length) return {};
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return {};
    code = (code << 6) | (next & 0x3F);
  }
  // The two-byte form's overlong spellings are the lead bytes C0 and C1, refused above.
  if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) || IsSurrogate(code)) {
    // E0 80 AF decodes to 0x2F and F4 90 80 80 to 0x110000; their bytes have the right shape, and
    // only the finished value shows that they must be refused.
    return {};
  }
  return {code, length};
}

}  // namespace

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const Decoded decoded = DecodeAt(text, i);
    if (decoded.length == 0) return false;
    i += decoded.length;
  }
  return true;
}

std::string Utf8FromUtf16(std::u16string_view utf16) {
  std::string out;
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t code = utf16[i];
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00u);
      // D83D DE00 has just made 0x1F600; without this step DE00 would be read again as a lone
      // surrogate and add a U+FFFD.
      ++i;
    } else if (IsSurrogate(code)) {
      code = kReplacementCharacter;
    }
    AppendUtf8(out, code);
  }
  return out;
}

std::optional<std::u16string> Utf16FromUtf8(std::string_view utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const Decoded decoded = DecodeAt(utf8, i);
    if (decoded.length == 0) return std::nullopt;
    if (decoded.code >= 0x10000) {
      // U+1F600 leaves 0xF600: its upper ten bits, 0x3D, give D83D and its lower ten, 0x200, give
      // DE00.
      const char32_t above = decoded.code - 0x10000;
      out += static_cast<char16_t>(0xD800 + (above >> 10));
      out += static_cast<char16_t>(0xDC00 + (above & 0x3FF));
    } else {
      out += static_cast<char16_t>(decoded.code);
    }
    i += decoded.length;
  }
  return out;
}

}  // namespace quorvane::text
