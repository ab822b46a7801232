// Splitting the module file name into directory and file name. The path is in the
// ANSI code page (GBK), where the second byte of a double-byte character can be 0x5C,
// so a backslash is only a separator where it starts a character.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

struct ModulePath {
  std::string directory;  // before the last backslash; empty when there is none
  std::string file_name;  // after it; the whole path when there is no backslash
};

// The position of the last backslash that starts a character of a GBK path, or npos.
size_t LastPathSeparator(std::string_view path);

// Splits `path` at its last backslash.
ModulePath SplitModulePath(std::string_view path);

}  // namespace quorvane
