// The command line that opens a link with the browser registered for web pages, when the
// shell cannot open it: the registered command cut before its "%1" placeholder, then a
// space and the target. Both are UTF-16, as the registry and the process start take them,
// so a browser in a folder named in any language and a target in Chinese keep every
// character on every system.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quorvane {

// The size of the buffer the command line must fit, terminator included, in characters.
constexpr size_t kBrowserCommandLimit = 260;

// The command for `target` from the registered `command`: cut at the first "\"%1\"", else
// at the first "%1", else kept whole. The target is appended in double quotes, so a space
// in it cannot split it into further arguments; a target holding a double quote or a NUL,
// or a result that would not fit the buffer, gives nothing.
std::optional<std::wstring> BrowserCommandLine(const std::wstring& command, const std::wstring& target);

}  // namespace quorvane
