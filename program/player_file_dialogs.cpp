#include "program/player_file_dialogs.h"

#include <commdlg.h>

#include <vector>

#include "text/gbk_text.h"

namespace quorvane {
namespace {

// Room for a long path; the dialog fails rather than cut one that does not fit.
constexpr size_t kPathRoom = 32 * 1024;

// "球员文件 (*.qvp)", its pattern, then the list's end: each part ends in a NUL.
std::wstring PlayerFileFilter() {
  std::wstring filter = WideFromGbk("球员文件 (*.qvp)");
  filter.append(1, L'\0');
  filter += L"*.qvp";
  filter.append(2, L'\0');
  return filter;
}

OPENFILENAMEW DialogFor(HWND owner, const std::wstring& filter, std::vector<wchar_t>& path) {
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrDefExt = L"qvp";
  // The frame made the program's folder the current directory; a dialog must not move it.
  dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  return dialog;
}

}  // namespace

std::optional<std::wstring> AskPlayerFileSavePath(HWND owner, const std::wstring& file_name) {
  const std::wstring filter = PlayerFileFilter();
  std::vector<wchar_t> path(kPathRoom, L'\0');
  file_name.copy(path.data(), std::min(file_name.size(), path.size() - 1));
  OPENFILENAMEW dialog = DialogFor(owner, filter, path);
  dialog.Flags |= OFN_OVERWRITEPROMPT;
  if (!::GetSaveFileNameW(&dialog)) return std::nullopt;
  return std::wstring(path.data());
}

std::optional<std::wstring> AskPlayerFileOpenPath(HWND owner) {
  const std::wstring filter = PlayerFileFilter();
  std::vector<wchar_t> path(kPathRoom, L'\0');
  OPENFILENAMEW dialog = DialogFor(owner, filter, path);
  dialog.Flags |= OFN_FILEMUSTEXIST;
  if (!::GetOpenFileNameW(&dialog)) return std::nullopt;
  return std::wstring(path.data());
}

}  // namespace quorvane
