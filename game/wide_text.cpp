#include "game/wide_text.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/system_calls.h"

namespace quorvane::game {
namespace {
constexpr UINT kGbkCodePage = 936;
constexpr DWORD kCompositeCheck = 0x200;  // WC_COMPOSITECHECK
}  // namespace

std::string WideBytesToText(const ByteBuffer& bytes) {
  const std::size_t unit_count = bytes.size() / 2;
  if (unit_count == 0 || unit_count > 0x7FFFFFFF) return std::string();
  // Copied into wchar_t storage so the system reads aligned units and no byte past the buffer.
  std::vector<wchar_t> units(unit_count);
  std::memcpy(units.data(), bytes.data(), unit_count * 2);

  const int size = sys::WideCharToMultiByte(sys::Binding::kFirst, kGbkCodePage, kCompositeCheck, units.data(),
                                            static_cast<int>(unit_count), nullptr, 0, nullptr,
                                            nullptr);
  if (size <= 0) return std::string();
  std::string output(static_cast<std::size_t>(size), '\0');

  const auto terminator = std::find(units.begin(), units.end(), L'\0');
  const int used_units = static_cast<int>(terminator - units.begin());
  if (used_units == 0) return std::string();
  sys::WideCharToMultiByte(sys::Binding::kSecond, kGbkCodePage, kCompositeCheck, units.data(), used_units, output.data(),
                           size, nullptr, nullptr);
  output.resize(std::strlen(output.c_str()));
  return output;
}

}  // namespace quorvane::game
