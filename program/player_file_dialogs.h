// The system's standard Save and Open dialogs for player files (*.qvp) and roster files (*.qvr).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace quorvane {

// The path the user chose to save a player file under, proposing `file_name` (no extension)
// in the current folder; asks before replacing a file. Nothing when the user cancelled or
// the dialog failed. The current directory stays as it was.
std::optional<std::wstring> AskPlayerFileSavePath(HWND owner, const std::wstring& file_name);

// The path the user chose to save the list under as a roster file (*.qvr), proposing
// `file_name`; as AskPlayerFileSavePath.
std::optional<std::wstring> AskRosterSavePath(HWND owner, const std::wstring& file_name);

// The existing roster file (*.qvr) the user chose to open; as AskPlayerFileOpenPath.
std::optional<std::wstring> AskRosterOpenPath(HWND owner);

// The existing file the user chose to open. Nothing when the user cancelled or the dialog
// failed. The current directory stays as it was.
std::optional<std::wstring> AskPlayerFileOpenPath(HWND owner);

}  // namespace quorvane
