/*
 * Finds or makes the backup folder, writes a backup into it and limits how many stay there. A
 * BackupFile fixes its folder and name when constructed, takes bytes through Write, and prunes
 * only after a successful Commit, so a failed one costs no older backup. Pruning relies on
 * BackupFileName: its zero-padded fields, largest unit first, make text order follow the stamped
 * time.
 */
#include "program/backups.h"

#include <shellapi.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "app/binding/late_bound_system_function.h"
#include "handles/unique_file.h"
#include "program/whole_file.h"

namespace quorvane {
namespace {

constexpr wchar_t kBackupPrefix[] = L"backup-";

// True for a name of the tool's own backups, so that pruning never touches another file.
bool IsBackupName(const std::wstring& name) {
  // Checked again after the search pattern, because Windows also matches short 8.3 names and
  // ignores case; this comparison is exact.
  return name.rfind(kBackupPrefix, 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, L".qvr") == 0;
}

bool MakeFolder(const std::wstring& folder) {
  return ::CreateDirectoryW(folder.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

// Deletes the oldest of the tool's backups in `folder` beyond kBackupsKept (names sort by time).
void PruneBackups(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found = {};
  UniqueFindSearch search(::FindFirstFileW((folder + L"\\backup-*.qvr").c_str(), &found));
  if (!search.valid()) return;
  do {
    const std::wstring name = found.cFileName;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && IsBackupName(name)) names.push_back(name);
  } while (::FindNextFileW(search.get(), &found));
  if (names.size() <= kBackupsKept) return;
  std::sort(names.begin(), names.end());
  // With 23 names, indexes 0 to 2 are deleted. A file that cannot be deleted is passed over and
  // counts again at the next pruning.
  for (std::size_t i = 0; i + kBackupsKept < names.size(); ++i) ::DeleteFileW((folder + L"\\" + names[i]).c_str());
}

}  // namespace

std::wstring BackupFolder(bool make) {
  wchar_t local[MAX_PATH] = {};
  const DWORD length = ::GetEnvironmentVariableW(L"LOCALAPPDATA", local, MAX_PATH);
  // 0 means unset or empty; a value too long for the buffer returns the size needed, so `local` is
  // not usable then.
  if (length == 0 || length >= MAX_PATH) return {};
  const std::wstring quorvane = std::wstring(local) + L"\\Quorvane";
  const std::wstring backups = quorvane + L"\\backups";
  // Parent first: CreateDirectoryW makes only the last folder of a path. Without `make`, the path
  // is returned whether or not it exists.
  if (make && (!MakeFolder(quorvane) || !MakeFolder(backups))) return {};
  return backups;
}

std::wstring BackupFileName(const SYSTEMTIME& time, std::int32_t process_id) {
  wchar_t name[64] = {};
  std::swprintf(name, 64, L"%ls%04u%02u%02u-%02u%02u%02u-%ld.qvr", kBackupPrefix, time.wYear, time.wMonth, time.wDay,
                time.wHour, time.wMinute, time.wSecond, static_cast<long>(process_id));
  return name;
}

BackupFile::BackupFile(std::int32_t process_id) : folder_(BackupFolder(true)) {
  // Without a folder `writer_` stays empty, which makes Write return false and Commit report
  // ERROR_PATH_NOT_FOUND.
  if (folder_.empty()) return;
  SYSTEMTIME now = {};
  ::GetLocalTime(&now);
  writer_.emplace(folder_ + L"\\" + BackupFileName(now, process_id));
}

bool BackupFile::Write(std::string_view bytes) { return writer_ && writer_->Write(bytes); }

DWORD BackupFile::Commit() {
  if (!writer_) return ERROR_PATH_NOT_FOUND;
  const DWORD error = writer_->Commit();
  if (error == 0) PruneBackups(folder_);
  return error;
}

void OpenBackupFolder() {
  const std::wstring folder = BackupFolder(true);
  if (folder.empty()) return;
  // The shell library is loaded with the first use, not at start-up.
  static const auto shell_execute = LateBoundSystemFunction<decltype(&::ShellExecuteW)>("shell32.dll", "ShellExecuteW");
  if (shell_execute != nullptr) shell_execute(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace quorvane
