/*
 * Turns GBK into UTF-16 and back with the system's converters, in two passes each time: ask for
 * the size, allocate, convert. Text on its way to GBK first goes through ComposedForm, which finds
 * NormalizeString at run time and hands the text back as it came when that fails. The two prefix
 * functions convert the prefix itself and count the result, so their cost grows with its length. A
 * failed conversion gives an empty string, which callers cannot tell from the result for empty
 * input.
 */
#include "text/gbk_text.h"

#include <algorithm>
#include <climits>

#include "handles/unique_handle.h"

namespace quorvane {
namespace {

// WideToNarrowCall is declared without WINAPI, so on 32-bit x86 the system function cannot be
// stored in it directly; this wrapper bridges the two calling conventions.
int SystemWideToNarrow(UINT code_page, DWORD flags, LPCWSTR wide, int wide_count, LPSTR narrow, int narrow_size,
                       LPCSTR default_char, LPBOOL used_default) {
  return ::WideCharToMultiByte(code_page, flags, wide, wide_count, narrow, narrow_size, default_char, used_default);
}

// NormalizeString's signature; the first argument is a NORM_FORM (1: composed).
using NormalizeCall = int(WINAPI*)(int form, LPCWSTR source, int source_length, LPWSTR target, int target_length);
constexpr int kComposedForm = 1;

// kernel32 carries NormalizeString on current systems; older ones keep it only in
// normaliz.dll, which is then loaded from the system directory and kept to the end.
NormalizeCall FindNormalizeString() {
  if (HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll")) {
    if (FARPROC found = ::GetProcAddress(kernel, "NormalizeString")) return reinterpret_cast<NormalizeCall>(reinterpret_cast<void*>(found));
  }
  wchar_t directory[MAX_PATH];
  const UINT length = ::GetSystemDirectoryW(directory, MAX_PATH);
  // When the buffer is too small the call returns the size it needs, so a length of MAX_PATH or
  // more means there is no path to use.
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::wstring path = std::wstring(directory, length) + L"\\normaliz.dll";
  // Kept loaded while the function found in it may be called: until the program ends.
  static const UniqueModule library(::LoadLibraryW(path.c_str()));
  if (!library.valid()) return nullptr;
  return reinterpret_cast<NormalizeCall>(reinterpret_cast<void*>(::GetProcAddress(library.get(), "NormalizeString")));
}

}  // namespace

std::wstring WideFromGbk(std::string_view gbk) {
  if (gbk.empty() || gbk.size() > static_cast<size_t>(INT_MAX)) return std::wstring();
  const int size = static_cast<int>(gbk.size());
  // With the size passed explicitly no terminator is counted: "A" and one two-byte character are 3
  // bytes and give 2 units.
  const int needed = ::MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), size, nullptr, 0);
  if (needed <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(needed), L'\0');
  const int made = ::MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), size, wide.data(), needed);
  wide.resize(static_cast<size_t>(std::max(made, 0)));
  return wide;
}

const WideToGbkCalls& SystemWideToGbkCalls() {
  static const WideToGbkCalls calls{&SystemWideToNarrow, &SystemWideToNarrow};
  return calls;
}

std::wstring ComposedForm(std::wstring_view wide) {
  static const NormalizeCall normalize = FindNormalizeString();
  if (wide.empty() || normalize == nullptr || wide.size() > static_cast<size_t>(INT_MAX / 4)) {
    return std::wstring(wide);
  }
  const int size = static_cast<int>(wide.size());
  // The first answer is an estimate; a short buffer answers with a better one, negated.
  int room = normalize(kComposedForm, wide.data(), size, nullptr, 0);
  for (int attempt = 0; attempt < 3 && room > 0; ++attempt) {
    std::wstring composed(static_cast<size_t>(room), L'\0');
    const int made = normalize(kComposedForm, wide.data(), size, composed.data(), room);
    if (made > 0) {
      composed.resize(static_cast<size_t>(made));
      return composed;
    }
    // A negative answer is a size only with this error code; for an unpaired surrogate it is a
    // negated position, which must not be taken for a buffer size. With the code set, an answer of
    // -12 gives room for 12 units on the next attempt.
    if (made == 0 || ::GetLastError() != ERROR_INSUFFICIENT_BUFFER) break;
    room = -made;
  }
  return std::wstring(wide);
}

std::string GbkFromWide(std::wstring_view wide, const WideToGbkCalls& calls) {
  if (wide.empty() || wide.size() > static_cast<size_t>(INT_MAX)) return std::string();
  const std::wstring composed = ComposedForm(wide);
  if (composed.empty() || composed.size() > static_cast<size_t>(INT_MAX)) return std::string();
  const int size = static_cast<int>(composed.size());
  const int needed = calls.measure(kGbkCodePage, 0, composed.data(), size, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return std::string();
  std::string gbk(static_cast<size_t>(needed), '\0');
  const int made = calls.convert(kGbkCodePage, 0, composed.data(), size, gbk.data(), needed, nullptr, nullptr);
  gbk.resize(static_cast<size_t>(std::max(made, 0)));
  return gbk;
}

// The prefix is cut before it is composed: of "e" plus a combining acute accent, 1 unit gives 1
// byte, and 2 units give the 2 bytes of "é".
size_t GbkLengthOfWidePrefix(std::wstring_view wide, size_t characters) {
  return GbkFromWide(wide.substr(0, std::min(characters, wide.size()))).size();
}

size_t WideLengthOfGbkPrefix(std::string_view gbk, size_t bytes) {
  return WideFromGbk(gbk.substr(0, std::min(bytes, gbk.size()))).size();
}

bool SystemCodePageIsGbk() { return ::GetACP() == kGbkCodePage; }

}  // namespace quorvane
