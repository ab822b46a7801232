#include "text/gbk_text.h"

#include <algorithm>
#include <climits>

namespace quorvane {

std::wstring WideFromGbk(std::string_view gbk) {
  if (gbk.empty() || gbk.size() > static_cast<size_t>(INT_MAX)) return std::wstring();
  const int size = static_cast<int>(gbk.size());
  const int needed = ::MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), size, nullptr, 0);
  if (needed <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(needed), L'\0');
  const int made = ::MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), size, wide.data(), needed);
  wide.resize(static_cast<size_t>(std::max(made, 0)));
  return wide;
}

std::string GbkFromWide(std::wstring_view wide) {
  if (wide.empty() || wide.size() > static_cast<size_t>(INT_MAX)) return std::string();
  const int size = static_cast<int>(wide.size());
  const int needed = ::WideCharToMultiByte(kGbkCodePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return std::string();
  std::string gbk(static_cast<size_t>(needed), '\0');
  const int made = ::WideCharToMultiByte(kGbkCodePage, 0, wide.data(), size, gbk.data(), needed, nullptr, nullptr);
  gbk.resize(static_cast<size_t>(std::max(made, 0)));
  return gbk;
}

size_t GbkLengthOfWidePrefix(std::wstring_view wide, size_t characters) {
  return GbkFromWide(wide.substr(0, std::min(characters, wide.size()))).size();
}

size_t WideLengthOfGbkPrefix(std::string_view gbk, size_t bytes) {
  return WideFromGbk(gbk.substr(0, std::min(bytes, gbk.size()))).size();
}

bool SystemCodePageIsGbk() { return ::GetACP() == kGbkCodePage; }

}  // namespace quorvane
