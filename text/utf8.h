// UTF-8, the text of the tool's files and of the stand-in's roster: checked, and converted to
// and from UTF-16, by hand rather than by the system, so that the host tests and the fuzz
// targets see exactly what the program does. Needs no Windows headers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane::text {

// True when `text` is well-formed UTF-8: no overlong forms (two spellings of one character
// would pass), no surrogates, nothing past U+10FFFF. A NUL byte is UTF-8 like any other
// character; a reader that wants text without one says so itself.
bool IsUtf8(std::string_view text);

// UTF-16 as UTF-8; a surrogate without its partner becomes U+FFFD, so any units give text.
std::string Utf8FromUtf16(std::u16string_view utf16);

// UTF-8 as UTF-16; nothing when `utf8` is not well-formed (IsUtf8).
std::optional<std::u16string> Utf16FromUtf8(std::string_view utf8);

}  // namespace quorvane::text
