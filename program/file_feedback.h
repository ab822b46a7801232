// What the file commands (player files, rosters) tell the user: the file's own name for the
// status line, a message box over the main window, and a whole-file write that says why it
// failed.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace quorvane {

// The file's own name, without its folder (GBK), for the status line.
std::string FileNameOf(const std::wstring& path);

// A warning box over the main window: `text`, titled `gbk_title`.
void TellInBox(std::wstring_view text, const char* gbk_title);

// The status line and a box say that `path` was not written (`error`: the system's error code):
// a box titled `gbk_title` says `gbk_not_saved` (that the old file is as it was), the path and
// the system's words.
void SayFileNotWritten(const std::wstring& path, DWORD error, const char* gbk_title, const char* gbk_not_saved);

// Writes `bytes` as `path` whole or not at all (WriteFileWhole). True when written; otherwise
// the status line says why and a box titled `gbk_title` says `gbk_not_saved` (that the old file
// is as it was), the path and the system's words.
bool WriteFileOrSay(const std::wstring& path, std::string_view bytes, const char* gbk_title, const char* gbk_not_saved);

}  // namespace quorvane
