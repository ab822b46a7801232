#include "game/wide_text.h"

#include <cstdint>

#include "game/system_calls.h"
#include "text/gbk_text.h"
#include "bytes/byte_reader.h"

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
  // Decoded into wchar_t storage, so the system reads aligned units and no byte past the
  // buffer; the units end at the first NUL.
  std::wstring units;
  units.reserve(unit_count);
  ByteReader reader(bytes);
  std::uint16_t unit = 0;
  while (reader.ReadUInt16(unit).ok() && unit != 0) units.push_back(static_cast<wchar_t>(unit));
  return GbkFromWide(units, kBoundCalls);
}

}  // namespace quorvane::game
