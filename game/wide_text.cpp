#include "game/wide_text.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "game/system_calls.h"
#include "text/gbk_text.h"

namespace quorvane::game {
namespace {

// The program binds WideCharToMultiByte twice: the size query goes through the first
// binding, the conversion itself through the second.
int MeasureThroughFirstBinding(UINT code_page, DWORD flags, LPCWSTR wide, int wide_count, LPSTR narrow,
                               int narrow_size, LPCSTR default_char, LPBOOL used_default) {
  return sys::WideCharToMultiByte(sys::Binding::kFirst, code_page, flags, wide, wide_count, narrow, narrow_size,
                                  default_char, used_default);
}

int ConvertThroughSecondBinding(UINT code_page, DWORD flags, LPCWSTR wide, int wide_count, LPSTR narrow,
                                int narrow_size, LPCSTR default_char, LPBOOL used_default) {
  return sys::WideCharToMultiByte(sys::Binding::kSecond, code_page, flags, wide, wide_count, narrow, narrow_size,
                                  default_char, used_default);
}

constexpr WideToGbkCalls kBoundCalls{&MeasureThroughFirstBinding, &ConvertThroughSecondBinding};

}  // namespace

std::string WideBytesToText(const ByteBuffer& bytes) {
  const std::size_t unit_count = bytes.size() / 2;
  if (unit_count == 0 || unit_count > 0x7FFFFFFF) return std::string();
  // Copied into wchar_t storage so the system reads aligned units and no byte past the buffer.
  std::vector<wchar_t> units(unit_count);
  std::memcpy(units.data(), bytes.data(), unit_count * 2);
  const auto terminator = std::find(units.begin(), units.end(), L'\0');
  return GbkFromWide(std::wstring_view(units.data(), static_cast<std::size_t>(terminator - units.begin())),
                     kBoundCalls);
}

}  // namespace quorvane::game
