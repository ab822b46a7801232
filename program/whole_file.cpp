#include "program/whole_file.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "handles/unique_file.h"

namespace quorvane {
namespace {

// A temporary file's name, and the file deleted when destroyed unless it was moved away.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::wstring path) : path_(std::move(path)) {}
  ~TemporaryFile() {
    if (!path_.empty()) ::DeleteFileW(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::wstring& path() const { return path_; }
  // The file is someone else's now (moved over the target): nothing to delete.
  void Release() { path_.clear(); }

 private:
  std::wstring path_;
};

// The folder part of `path`, without the last separator; "." for a bare file name.
std::wstring FolderOf(const std::wstring& path) {
  const size_t last = path.find_last_of(L"\\/");
  if (last == std::wstring::npos) return L".";
  if (last == 0 || (last == 2 && path[1] == L':')) return path.substr(0, last + 1);  // a root
  return path.substr(0, last);
}

DWORD LastErrorOr(DWORD fallback) {
  const DWORD error = ::GetLastError();
  return error != 0 ? error : fallback;
}

}  // namespace

DWORD WriteFileWhole(const std::wstring& path, std::string_view bytes) {
  // Windows refuses to move a file over a read-only one; Wine moves it all the same. A file
  // the user made read-only is never replaced.
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) return ERROR_ACCESS_DENIED;
  // In the target's folder, so that the move is a rename on one volume and never a copy
  // that could stop half way.
  wchar_t temporary_name[MAX_PATH + 1] = {};
  if (::GetTempFileNameW(FolderOf(path).c_str(), L"qvp", 0, temporary_name) == 0) {
    return LastErrorOr(ERROR_CANNOT_MAKE);
  }
  TemporaryFile temporary(temporary_name);
  UniqueFile file(::CreateFileW(temporary.path().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return LastErrorOr(ERROR_OPEN_FAILED);
  size_t written = 0;
  while (written < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - written, 1u << 20));
    DWORD done = 0;
    if (!::WriteFile(file.get(), bytes.data() + written, chunk, &done, nullptr)) return LastErrorOr(ERROR_WRITE_FAULT);
    if (done == 0) return ERROR_DISK_FULL;
    written += done;
  }
  if (!::FlushFileBuffers(file.get())) return LastErrorOr(ERROR_WRITE_FAULT);
  if (!file.Close()) return LastErrorOr(ERROR_WRITE_FAULT);
  if (!::MoveFileExW(temporary.path().c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return LastErrorOr(ERROR_WRITE_FAULT);
  }
  temporary.Release();
  return 0;
}

SmallFileReading ReadSmallFile(const std::wstring& path, std::size_t max_bytes) {
  SmallFileReading reading;
  // Shares deleting too: a file being moved into place (as WriteFileWhole does) is held open for
  // deleting for a moment, and a reader that refused to share that would fail to open it.
  UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    reading.error = LastErrorOr(ERROR_OPEN_FAILED);
    return reading;
  }
  // Read until the end of the file, never more than one byte past the limit: the size the
  // system reports may change under the read, the bytes read decide.
  std::string bytes;
  std::vector<char> buffer(16 * 1024);
  for (;;) {
    DWORD done = 0;
    if (!::ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &done, nullptr)) {
      reading.error = LastErrorOr(ERROR_READ_FAULT);
      return reading;
    }
    if (done == 0) break;
    bytes.append(buffer.data(), std::min<size_t>(done, max_bytes + 1 - bytes.size()));
    if (bytes.size() > max_bytes) {
      reading.too_large = true;
      return reading;
    }
  }
  reading.bytes = std::move(bytes);
  return reading;
}

DWORD ReadFileInPieces(const std::wstring& path, const std::function<bool(std::string_view)>& piece) {
  // Shares everything, as ReadSmallFile does: a file just moved into place may still be held.
  UniqueFile file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return LastErrorOr(ERROR_OPEN_FAILED);
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    DWORD done = 0;
    if (!::ReadFile(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &done, nullptr)) {
      return LastErrorOr(ERROR_READ_FAULT);
    }
    if (done == 0 || !piece(std::string_view(buffer.data(), done))) return 0;
  }
}

std::wstring SystemErrorText(DWORD error) {
  wchar_t text[512] = {};
  const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                        text, static_cast<DWORD>(std::size(text)), nullptr);
  std::wstring result(text, length);
  while (!result.empty() && (result.back() == L'\n' || result.back() == L'\r' || result.back() == L' ')) {
    result.pop_back();
  }
  if (result.empty()) result = L"error " + std::to_wstring(error);
  return result;
}

}  // namespace quorvane
