#include "players/text_to_integer.h"

#include <cstddef>

namespace quorvane::players {

namespace {

// GBK keeps the full-width forms of the ASCII characters '!' to '~' in one row, in ASCII
// order, and the ideographic space on its own.
constexpr unsigned char kFullWidthRow = 0xA3;
constexpr unsigned char kFullWidthFirst = 0xA1;  // '!'
constexpr unsigned char kFullWidthLast = 0xFE;   // '~'
constexpr unsigned char kIdeographicSpace[] = {0xA1, 0xA1};

// One character of the text as the conversion sees it after folding full-width forms.
struct FoldedCharacter {
  char half_width;   // '\0' for a character that has no half-width form
  std::size_t size;  // bytes it takes in the text
};

FoldedCharacter CharacterAt(std::string_view text, std::size_t position) {
  const auto lead = static_cast<unsigned char>(text[position]);
  if (lead < 0x80) return {static_cast<char>(lead), 1};
  // A lead byte with nothing after it is a cut character: it ends the number.
  if (position + 1 >= text.size()) return {'\0', 1};
  const auto trail = static_cast<unsigned char>(text[position + 1]);
  if (lead == kFullWidthRow && trail >= kFullWidthFirst && trail <= kFullWidthLast) {
    return {static_cast<char>(trail - 0x80), 2};
  }
  if (lead == kIdeographicSpace[0] && trail == kIdeographicSpace[1]) return {' ', 2};
  return {'\0', 2};
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int32_t TextToInteger(std::string_view text) {
  std::size_t position = 0;
  FoldedCharacter current{'\0', 0};
  auto advance = [&] {
    position += current.size;
    current = position < text.size() ? CharacterAt(text, position) : FoldedCharacter{'\0', 0};
  };
  advance();

  while (IsBlank(current.half_width)) advance();
  bool negative = false;
  if (current.half_width == '+' || current.half_width == '-') {
    negative = current.half_width == '-';
    advance();
  }
  // Unsigned arithmetic wraps by definition; signed overflow would be undefined.
  std::uint32_t magnitude = 0;
  while (IsDigit(current.half_width)) {
    magnitude = magnitude * 10u + static_cast<std::uint32_t>(current.half_width - '0');
    advance();
  }
  if (negative) magnitude = 0u - magnitude;
  return static_cast<std::int32_t>(magnitude);
}

}  // namespace quorvane::players
