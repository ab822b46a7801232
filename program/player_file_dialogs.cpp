#include "program/player_file_dialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "text/gbk_text.h"

namespace quorvane {
namespace {

// Room for a long path; the dialog fails rather than cut one that does not fit.
constexpr size_t kPathRoom = 32 * 1024;

// The filter's name (GBK), its pattern, then the list's end: each part ends in a NUL.
std::wstring FilterOf(const char* gbk_name, const wchar_t* pattern) {
  std::wstring filter = WideFromGbk(gbk_name);
  filter.append(1, L'\0');
  filter += pattern;
  filter.append(2, L'\0');
  return filter;
}

std::wstring PlayerFileFilter() { return FilterOf("球员文件 (*.qvp)", L"*.qvp"); }

OPENFILENAMEW DialogFor(HWND owner, const std::wstring& filter, std::vector<wchar_t>& path,
                        const wchar_t* extension = L"qvp") {
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrDefExt = extension;
  // The frame made the program's folder the current directory; a dialog must not move it.
  dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  return dialog;
}

}  // namespace

namespace {

std::optional<std::wstring> AskSavePath(HWND owner, const std::wstring& file_name, const std::wstring& filter,
                                        const wchar_t* extension) {
  std::vector<wchar_t> path(kPathRoom, L'\0');
  file_name.copy(path.data(), std::min(file_name.size(), path.size() - 1));
  OPENFILENAMEW dialog = DialogFor(owner, filter, path, extension);
  dialog.Flags |= OFN_OVERWRITEPROMPT;
  if (!::GetSaveFileNameW(&dialog)) return std::nullopt;
  return std::wstring(path.data());
}

}  // namespace

std::optional<std::wstring> AskPlayerFileSavePath(HWND owner, const std::wstring& file_name) {
  return AskSavePath(owner, file_name, PlayerFileFilter(), L"qvp");
}

std::optional<std::wstring> AskRosterSavePath(HWND owner, const std::wstring& file_name) {
  return AskSavePath(owner, file_name, FilterOf("名单文件 (*.qvr)", L"*.qvr"), L"qvr");
}

namespace {

std::optional<std::wstring> AskOpenPath(HWND owner, const std::wstring& filter, const wchar_t* extension) {
  std::vector<wchar_t> path(kPathRoom, L'\0');
  OPENFILENAMEW dialog = DialogFor(owner, filter, path, extension);
  dialog.Flags |= OFN_FILEMUSTEXIST;
  if (!::GetOpenFileNameW(&dialog)) return std::nullopt;
  return std::wstring(path.data());
}

}  // namespace

std::optional<std::wstring> AskPlayerFileOpenPath(HWND owner) { return AskOpenPath(owner, PlayerFileFilter(), L"qvp"); }

std::optional<std::wstring> AskRosterOpenPath(HWND owner) {
  return AskOpenPath(owner, FilterOf("名单文件 (*.qvr)", L"*.qvr"), L"qvr");
}

}  // namespace quorvane
