// The one place where the tool's GBK texts meet Windows' UTF-16. Every text the tool keeps
// (template captions, item texts, typed text) stays GBK bytes; it becomes UTF-16 only where it
// crosses into a window, a drawing call or a message box, and comes back as GBK. Code page 936
// is named explicitly, so the texts show the same on every system locale.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane {

inline constexpr UINT kGbkCodePage = 936;

// GBK bytes as UTF-16; bytes GBK does not define become the converter's default character.
std::wstring WideFromGbk(std::string_view gbk);

// UTF-16 as GBK bytes; a character GBK lacks becomes '?'.
std::string GbkFromWide(std::wstring_view wide);

// How many GBK bytes the first `characters` UTF-16 units of `wide` take (clamped to its
// length), and back: how many UTF-16 units the first `bytes` GBK bytes of `gbk` make.
// Windows counts edit-box positions in UTF-16 units; the tool's texts count bytes.
size_t GbkLengthOfWidePrefix(std::wstring_view wide, size_t characters);
size_t WideLengthOfGbkPrefix(std::string_view gbk, size_t bytes);

// Is this system's ANSI code page GBK's? Fonts are chosen as stored there.
bool SystemCodePageIsGbk();

}  // namespace quorvane
