// The one place where the tool's GBK texts meet Windows' UTF-16. Every text the tool keeps
// (template captions, item texts, typed text, the game's names) stays GBK bytes; it becomes
// UTF-16 only where it crosses into a window, a drawing call, a message box or a path, and
// comes back as GBK. Code page 936 is named explicitly, so the texts show the same on every
// system locale, and every conversion in either direction goes through this file.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane {

inline constexpr UINT kGbkCodePage = 936;

// GBK bytes as UTF-16; bytes GBK does not define become the converter's default character.
std::wstring WideFromGbk(std::string_view gbk);

// How a UTF-16 to GBK conversion reaches the system: WideCharToMultiByte's arguments, in
// its order. The game link passes its own bound calls; everything else uses the system's.
using WideToNarrowCall = int (*)(UINT code_page, DWORD flags, LPCWSTR wide, int wide_count, LPSTR narrow,
                                 int narrow_size, LPCSTR default_char, LPBOOL used_default);
struct WideToGbkCalls {
  WideToNarrowCall measure;  // asked for the size only
  WideToNarrowCall convert;  // writes the bytes
};

// The system's WideCharToMultiByte for both steps.
const WideToGbkCalls& SystemWideToGbkCalls();

// UTF-16 as GBK bytes, taken to its composed form first: "e" followed by a combining acute
// accent and a precomposed "é" give the same bytes. A character GBK lacks becomes the
// converter's default character; empty on failure.
std::string GbkFromWide(std::wstring_view wide, const WideToGbkCalls& calls = SystemWideToGbkCalls());

// `wide` in Unicode's composed form (NFC); as given where the system cannot normalise it
// (an unpaired surrogate, or no normalisation function).
std::wstring ComposedForm(std::wstring_view wide);

// How many GBK bytes the first `characters` UTF-16 units of `wide` take (clamped to its
// length), and back: how many UTF-16 units the first `bytes` GBK bytes of `gbk` make.
// Windows counts edit-box positions in UTF-16 units; the tool's texts count bytes.
size_t GbkLengthOfWidePrefix(std::wstring_view wide, size_t characters);
size_t WideLengthOfGbkPrefix(std::string_view gbk, size_t bytes);

// Is this system's ANSI code page GBK's? Fonts are chosen as stored there.
bool SystemCodePageIsGbk();

}  // namespace quorvane
