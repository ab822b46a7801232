// The backups the tool makes before its first write into a game process: roster files in
// %LOCALAPPDATA%\Quorvane\backups, named by date, time and process id, the newest 20 kept.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <optional>
#include <string_view>

#include "program/whole_file.h"

namespace quorvane {

// How many backups are kept; older ones of the tool's own naming are deleted.
inline constexpr std::size_t kBackupsKept = 20;

// The folder backups go into, made when `make` and missing; empty when the system gives no
// local application data folder or it cannot be made.
std::wstring BackupFolder(bool make);

// A new backup of process `process_id`, named by the time it is begun, written whole or not
// at all (WholeFileWriter) into the backup folder, made when missing.
class BackupFile {
 public:
  explicit BackupFile(std::int32_t process_id);
  // Appends a roster file's bytes; false once any step has failed.
  bool Write(std::string_view bytes);
  // Makes the file whole, then deletes the oldest backups beyond kBackupsKept. 0, or the
  // system's error code; nothing is left half written.
  DWORD Commit();

 private:
  std::wstring folder_;
  std::optional<WholeFileWriter> writer_;  // none without a folder
};

// The file name of a backup made at `time` of process `process_id`:
// "backup-YYYYMMDD-HHMMSS-<id>.qvr", so that names sort by time.
std::wstring BackupFileName(const SYSTEMTIME& time, std::int32_t process_id);

// Opens the backup folder (made when missing) in the system's file browser.
void OpenBackupFolder();

}  // namespace quorvane
