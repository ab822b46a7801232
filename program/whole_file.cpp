#include "program/whole_file.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "handles/unique_file.h"

namespace quorvane {
namespace {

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

WholeFileWriter::WholeFileWriter(std::wstring path) : path_(std::move(path)) {
  // Windows refuses to move a file over a read-only one; Wine moves it all the same. A file
  // the user made read-only is never replaced.
  const DWORD attributes = ::GetFileAttributesW(path_.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    error_ = ERROR_ACCESS_DENIED;
    return;
  }
  // In the target's folder, so that the move is a rename on one volume and never a copy
  // that could stop half way.
  wchar_t temporary_name[MAX_PATH + 1] = {};
  if (::GetTempFileNameW(FolderOf(path_).c_str(), L"qvp", 0, temporary_name) == 0) {
    error_ = LastErrorOr(ERROR_CANNOT_MAKE);
    return;
  }
  temporary_ = temporary_name;
  file_ = UniqueFile(::CreateFileW(temporary_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                   nullptr));
  if (!file_.valid()) error_ = LastErrorOr(ERROR_OPEN_FAILED);
}

WholeFileWriter::~WholeFileWriter() {
  file_.Close();
  if (!temporary_.empty()) ::DeleteFileW(temporary_.c_str());
}

bool WholeFileWriter::Write(std::string_view bytes) {
  size_t written = 0;
  while (error_ == 0 && written < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - written, 1u << 20));
    DWORD done = 0;
    if (!::WriteFile(file_.get(), bytes.data() + written, chunk, &done, nullptr)) {
      error_ = LastErrorOr(ERROR_WRITE_FAULT);
    } else if (done == 0) {
      error_ = ERROR_DISK_FULL;
    }
    written += done;
  }
  return error_ == 0;
}

DWORD WholeFileWriter::Commit() {
  if (error_ != 0) return error_;
  if (!::FlushFileBuffers(file_.get())) return error_ = LastErrorOr(ERROR_WRITE_FAULT);
  if (!file_.Close()) return error_ = LastErrorOr(ERROR_WRITE_FAULT);
  if (!::MoveFileExW(temporary_.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return error_ = LastErrorOr(ERROR_WRITE_FAULT);
  }
  temporary_.clear();
  return 0;
}

DWORD WriteFileWhole(const std::wstring& path, std::string_view bytes) {
  WholeFileWriter writer(path);
  writer.Write(bytes);
  return writer.Commit();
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

HeldFileReader::HeldFileReader(const std::wstring& path)
    // Shares deleting, as ReadSmallFile does (a file just moved into place may still be held
    // for it), but not writing.
    : file_(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {
  if (!file_.valid()) error_ = LastErrorOr(ERROR_OPEN_FAILED);
}

DWORD HeldFileReader::Rewind() {
  if (error_ != 0) return error_;
  LARGE_INTEGER start = {};
  return ::SetFilePointerEx(file_.get(), start, nullptr, FILE_BEGIN) ? 0 : LastErrorOr(ERROR_SEEK);
}

DWORD HeldFileReader::NextPiece(std::string_view& piece) {
  piece = {};
  if (error_ != 0) return error_;
  buffer_.resize(64 * 1024);
  DWORD done = 0;
  if (!::ReadFile(file_.get(), buffer_.data(), static_cast<DWORD>(buffer_.size()), &done, nullptr)) {
    return LastErrorOr(ERROR_READ_FAULT);
  }
  piece = std::string_view(buffer_.data(), done);
  return 0;
}

DWORD HeldFileReader::ReadAll(const std::function<bool(std::string_view)>& piece) {
  if (const DWORD error = Rewind()) return error;
  for (;;) {
    std::string_view next;
    if (const DWORD error = NextPiece(next)) return error;
    if (next.empty() || !piece(next)) return 0;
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
