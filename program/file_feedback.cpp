/*
 * Turns the result of a file write into words for the user: zero from the write ends quietly,
 * while any other code goes both to the status line and to a warning box over the main window.
 */
#include "program/file_feedback.h"

#include <windows.h>

#include "text/gbk_text.h"
#include "program/main_window_keys.h"
#include "program/status_line.h"
#include "program/whole_file.h"

namespace quorvane {

std::string FileNameOf(const std::wstring& path) {
  // Either slash ends the folder part, so "a/b\c.qvp" gives "c.qvp"; a path without one is used
  // whole.
  const size_t last = path.find_last_of(L"\\/");
  return GbkFromWide(last == std::wstring::npos ? path : path.substr(last + 1));
}

void TellInBox(std::wstring_view text, const char* gbk_title) {
  // A string_view need not end in a NUL, which MessageBoxW requires.
  const std::wstring message(text);
  ::MessageBoxW(MainWindowPart(0), message.c_str(), WideFromGbk(gbk_title).c_str(), MB_OK | MB_ICONWARNING);
}

void SayFileNotWritten(const std::wstring& path, DWORD error, const char* gbk_title, const char* gbk_not_saved) {
  ShowStatus(PlayerFileNotSavedText(GbkFromWide(SystemErrorText(error))));
  TellInBox(WideFromGbk(gbk_not_saved) + L"\n\n" + path + L"\n" + SystemErrorText(error), gbk_title);
}

bool WriteFileOrSay(const std::wstring& path, std::string_view bytes, const char* gbk_title, const char* gbk_not_saved) {
  const DWORD error = WriteFileWhole(path, bytes);
  if (error == 0) return true;
  SayFileNotWritten(path, error, gbk_title, gbk_not_saved);
  return false;
}

}  // namespace quorvane
