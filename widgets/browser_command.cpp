/*
 * Builds the browser's command line by cutting the registered command at its placeholder and
 * appending the quoted target.
 */
#include "widgets/browser_command.h"

namespace quorvane {

std::optional<std::wstring> BrowserCommandLine(const std::wstring& command, const std::wstring& target) {
  if (target.find(L'"') != std::wstring::npos || target.find(L'\0') != std::wstring::npos) return std::nullopt;
  std::wstring line = command.substr(0, command.find(L'\0'));
  // The quoted form is sought first, since cutting at the bare one would leave its opening quote
  // behind.
  if (const size_t quoted = line.find(L"\"%1\""); quoted != std::wstring::npos) {
    line.resize(quoted);
  } else if (const size_t bare = line.find(L"%1"); bare != std::wstring::npos) {
    line.resize(bare);
  }
  line += L" \"" + target + L"\"";
  if (line.size() + 1 > kBrowserCommandLimit) return std::nullopt;
  return line;
}

}  // namespace quorvane
