#include "widgets/browser_command.h"

namespace quorvane {
namespace {

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Position of `needle` in `text`, stepping over double-byte characters whole.
std::optional<size_t> FindSingleByteAware(const std::string& text, const std::string& needle) {
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, needle.size(), needle) == 0) return i;
    i += IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> BrowserCommandLine(const std::string& command, const std::string& target) {
  if (target.find('"') != std::string::npos || target.find('\0') != std::string::npos) return std::nullopt;
  std::string line = command.substr(0, command.find('\0'));
  if (const std::optional<size_t> quoted = FindSingleByteAware(line, "\"%1\"")) {
    line.resize(*quoted);
  } else if (const std::optional<size_t> bare = FindSingleByteAware(line, "%1")) {
    line.resize(*bare);
  }
  line += " \"" + target + "\"";
  if (line.size() + 1 > kBrowserCommandLimit) return std::nullopt;
  return line;
}

}  // namespace quorvane
