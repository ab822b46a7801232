// Splitting the module file name into directory and file name. The path is in the
// system's ANSI code page; in a double-byte one (GBK, for instance) the second byte of a
// character can be 0x5C, so a backslash is only a separator where it starts a character.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

struct ModulePath {
  std::string directory;  // before the last backslash; empty when there is none
  std::string file_name;  // after it; the whole path when there is no backslash
};

// True when `byte` starts a double-byte character of the path's code page.
using LeadByteRule = bool (*)(unsigned char byte);

// GBK's rule: 0x81 to 0xFE start a double-byte character.
bool IsGbkLeadByte(unsigned char byte);

// The position of the last backslash that starts a character of `path`, or npos.
size_t LastPathSeparator(std::string_view path, LeadByteRule is_lead_byte);

// Splits `path` at its last backslash.
ModulePath SplitModulePath(std::string_view path, LeadByteRule is_lead_byte);

}  // namespace quorvane
