/*
 * Converts UTF-8 in two passes, measuring first; the explicit size keeps a terminator out of the
 * count, and a failed measurement gives an empty string.
 */
#include "text/utf8_text.h"

#include <windows.h>

namespace quorvane {

std::wstring WideFromUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

}  // namespace quorvane
