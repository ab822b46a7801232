// Files written whole or not at all, and small files read whole.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// Writes `bytes` as the file `path`: into a new temporary file in the same folder, flushed to
// the disk, then moved over `path` (replacing it, write-through). Returns 0 on success, or the
// system's error code of the step that failed; then `path` is as it was (absent, or the old
// file unchanged) and the temporary file is gone. A read-only file is never replaced.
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

// Reads the file `path` from its start to its end in pieces of at most 64 KB, handing each to
// `piece` in order; stops early when `piece` returns false. Returns 0 when the file was read to
// its end (or `piece` stopped it), or the system's error code.
DWORD ReadFileInPieces(const std::wstring& path, const std::function<bool(std::string_view)>& piece);

// The system's text for error `error` (UTF-16, without a trailing line break), or its number.
std::wstring SystemErrorText(DWORD error);

}  // namespace quorvane
