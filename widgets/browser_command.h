// The command line that opens a link with the browser registered for web pages, when the
// shell cannot open it: the registered command cut before its "%1" placeholder, then a
// space and the target.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quorvane {

// The size of the buffer the command line must fit, terminator included.
constexpr size_t kBrowserCommandLimit = 260;

// The command for `target` from the registered `command` (GBK): cut at the first "\"%1\"",
// else at the first "%1" (a search that never matches inside a double-byte character),
// else kept whole. The target is appended in double quotes, so a space in it cannot split
// it into further arguments; a target holding a double quote, or a result that would not fit
// the buffer, gives nothing.
std::optional<std::string> BrowserCommandLine(const std::string& command, const std::string& target);

}  // namespace quorvane
