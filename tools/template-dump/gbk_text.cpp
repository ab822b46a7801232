/*
 * Turns GBK bytes into a double-quoted literal in UTF-8. Two-byte characters that convert are
 * copied as readable text, and everything else is escaped byte by byte, so bad input still yields
 * output.
 */
#include "tools/template-dump/gbk_text.h"

#include <iconv.h>

#include <cstdio>

namespace quorvane {
namespace {

void AppendEscaped(std::string& out, unsigned char c) {
  switch (c) {
    case '\r': out += "\\r"; return;
    case '\n': out += "\\n"; return;
    case '\t': out += "\\t"; return;
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
  }
  if (c < 0x20 || c >= 0x7F) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", c);
    out += hex;
  } else {
    out += static_cast<char>(c);
  }
}

// One GBK character (one or two bytes) as UTF-8; false when it does not convert.
bool ConvertCharacter(iconv_t cd, const char* in, size_t in_size, std::string& out) {
  char buffer[8];
  char* src = const_cast<char*>(in);
  char* dst = buffer;
  size_t src_left = in_size, dst_left = sizeof buffer;
  // Resets the shared descriptor so that an earlier failed conversion cannot affect this one.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<size_t>(-1) || src_left != 0) return false;
  // Reached only on success, so after a failure `out` is unchanged and the caller can escape the
  // byte instead.
  out.append(buffer, static_cast<size_t>(dst - buffer));
  return true;
}

}  // namespace

std::string QuoteGbk(const std::string& gbk) {
  std::string out = "\"";
  iconv_t cd = iconv_open("UTF-8", "GBK");
  for (size_t i = 0; i < gbk.size(); ++i) {
    const auto c = static_cast<unsigned char>(gbk[i]);
    // A pair is tried before escaping because a trail byte can be 0x5C, the backslash. If it
    // fails, just the first byte is escaped and the second is examined afresh.
    if (c >= 0x81 && c <= 0xFE && i + 1 < gbk.size() && cd != reinterpret_cast<iconv_t>(-1) &&
        ConvertCharacter(cd, gbk.data() + i, 2, out)) {
      ++i;
      continue;
    }
    AppendEscaped(out, c);
  }
  if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  return out + "\"";
}

}  // namespace quorvane
