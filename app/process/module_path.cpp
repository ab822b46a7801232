/*
 * Walks a path from its first byte, stepping over double-byte characters whole, and cuts it at the
 * last real separator; a backward search could not tell a trail byte 0x5C from a backslash.
 */
#include "app/process/module_path.h"

namespace quorvane {

bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

size_t LastPathSeparator(std::string_view path, LeadByteRule is_lead_byte) {
  size_t last = std::string_view::npos;
  for (size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (byte == '\\') {
      last = i;
    } else if (is_lead_byte(byte) && i + 1 < path.size()) {
      // In GBK the bytes 0x81 0x5C are one character, so the 0x5C is never tested as a separator.
      ++i;  // a lead byte: the next byte belongs to this character
    }
  }
  return last;
}

ModulePath SplitModulePath(std::string_view path, LeadByteRule is_lead_byte) {
  const size_t separator = LastPathSeparator(path, is_lead_byte);
  if (separator == std::string_view::npos) return {"", std::string(path)};
  return {std::string(path.substr(0, separator)), std::string(path.substr(separator + 1))};
}

}  // namespace quorvane
