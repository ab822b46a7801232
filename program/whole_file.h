// Files written whole or not at all, and small files read whole.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "handles/unique_file.h"

namespace quorvane {

// A file written whole or not at all, in pieces of any size: the bytes go into a new temporary
// file in the target's folder, and Commit flushes it to the disk and moves it over the target
// (replacing it, write-through). Destroyed before Commit, or when a step failed, it leaves the
// target as it was and no temporary file. A read-only target is never replaced.
class WholeFileWriter {
 public:
  explicit WholeFileWriter(std::wstring path);
  ~WholeFileWriter();
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  // Appends `bytes`; false once any step has failed (error() says why), writing nothing more.
  bool Write(std::string_view bytes);
  // Makes the file the target. 0, or the system's error code of the first step that failed.
  DWORD Commit();
  // The system's error code of the first step that failed; 0 while none has.
  DWORD error() const { return error_; }

 private:
  std::wstring path_;
  std::wstring temporary_;  // empty once moved over the target, or never made
  UniqueFile file_;
  DWORD error_ = 0;
};

// Writes `bytes` as the file `path` through a WholeFileWriter. Returns 0 on success, or the
// system's error code of the step that failed; then `path` is as it was (absent, or the old
// file unchanged) and the temporary file is gone.
DWORD WriteFileWhole(const std::wstring& path, std::string_view bytes);

// What reading a small file gave.
struct SmallFileReading {
  std::optional<std::string> bytes;  // the whole file, when it was read
  bool too_large = false;            // longer than the limit: not read
  DWORD error = 0;                   // the system's error when it could not be read
};

// The whole file `path` when it holds at most `max_bytes`; otherwise nothing is read past
// max_bytes + 1 and `too_large` is set.
SmallFileReading ReadSmallFile(const std::wstring& path, std::size_t max_bytes);

// A file held open for reading from its start in pieces of at most 64 KB, as many times as
// needed, while nobody may write it: what one reading checked, the next reads unchanged.
// Another program may still read it, and move or delete it (the bytes read stay the same).
class HeldFileReader {
 public:
  explicit HeldFileReader(const std::wstring& path);
  // 0 when the file is open, or the system's error code.
  DWORD error() const { return error_; }
  // Goes back to the file's start. 0, or the system's error code.
  DWORD Rewind();
  // The next piece in `piece`, valid until the next call; empty at the end of the file. 0, or
  // the system's error code.
  DWORD NextPiece(std::string_view& piece);
  // Reads the file from its start to its end, handing each piece to `piece` in order; stops
  // early when `piece` returns false. 0, or the system's error code.
  DWORD ReadAll(const std::function<bool(std::string_view)>& piece);

 private:
  UniqueFile file_;
  DWORD error_ = 0;
  std::vector<char> buffer_;
};

// The system's text for error `error` (UTF-16, without a trailing line break), or its number.
std::wstring SystemErrorText(DWORD error);

}  // namespace quorvane
