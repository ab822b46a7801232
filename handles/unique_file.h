// Owners of the two handles whose "no handle" is INVALID_HANDLE_VALUE, not NULL: an opened
// file (CreateFileW) and a folder listing (FindFirstFileW). INVALID_HANDLE_VALUE is no
// constant expression, so they cannot be UniqueHandle aliases.
#pragma once

#include <windows.h>

#include <utility>

namespace quorvane {

template <BOOL(WINAPI* CloseFunction)(HANDLE)>
class UniqueInvalidValueHandle {
 public:
  UniqueInvalidValueHandle() = default;
  explicit UniqueInvalidValueHandle(HANDLE handle) : handle_(handle) {}
  ~UniqueInvalidValueHandle() { Close(); }
  UniqueInvalidValueHandle(const UniqueInvalidValueHandle&) = delete;
  UniqueInvalidValueHandle& operator=(const UniqueInvalidValueHandle&) = delete;
  UniqueInvalidValueHandle(UniqueInvalidValueHandle&& other) noexcept
      : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  UniqueInvalidValueHandle& operator=(UniqueInvalidValueHandle&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
    }
    return *this;
  }

  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  explicit operator bool() const { return valid(); }
  // Closes now; true when there was nothing to close or the system closed it (closing a file
  // can report a late write failure).
  bool Close() {
    if (!valid()) return true;
    return CloseFunction(std::exchange(handle_, INVALID_HANDLE_VALUE)) != FALSE;
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

using UniqueFile = UniqueInvalidValueHandle<::CloseHandle>;
using UniqueFindSearch = UniqueInvalidValueHandle<::FindClose>;

}  // namespace quorvane
