// One RAII owner for every kind of Windows handle. The close function and the
// invalid value are part of the type, so each alias below says exactly how its
// handle is released and what "no handle" looks like.
#pragma once

#include <windows.h>

#include <utility>

namespace quorvane {

template <typename Handle, auto Close, Handle Invalid = Handle{}>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle h) : handle_(h) {}
  ~UniqueHandle() { reset(); }

  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }

  Handle get() const { return handle_; }
  bool valid() const { return handle_ != Invalid; }
  explicit operator bool() const { return valid(); }

  // Gives up ownership without closing.
  Handle release() { return std::exchange(handle_, Invalid); }

  // Closes the current handle (if any) and takes ownership of h.
  void reset(Handle h = Invalid) {
    Handle old = std::exchange(handle_, h);
    if (old != Invalid) Close(old);
  }

 private:
  Handle handle_ = Invalid;
};

namespace handle_detail {
inline void CloseKernelHandle(HANDLE h) { ::CloseHandle(h); }
inline void ReleaseModule(HMODULE h) { ::FreeLibrary(h); }
inline void DestroyWindowHandle(HWND h) { ::DestroyWindow(h); }
inline void DeleteGdiObject(HGDIOBJ h) { ::DeleteObject(h); }
inline void DeleteMemoryDc(HDC h) { ::DeleteDC(h); }
inline void DestroyIconHandle(HICON h) { ::DestroyIcon(h); }
inline void DestroyCursorHandle(HCURSOR h) { ::DestroyCursor(h); }
inline void DestroyMenuHandle(HMENU h) { ::DestroyMenu(h); }
}  // namespace handle_detail

// OpenProcess, CreateEvent, CreateProcess results: NULL means none.
using UniqueKernelHandle = UniqueHandle<HANDLE, handle_detail::CloseKernelHandle>;
using UniqueWindow = UniqueHandle<HWND, handle_detail::DestroyWindowHandle>;
using UniqueGdiObject = UniqueHandle<HGDIOBJ, handle_detail::DeleteGdiObject>;
using UniqueMemoryDc = UniqueHandle<HDC, handle_detail::DeleteMemoryDc>;
using UniqueIcon = UniqueHandle<HICON, handle_detail::DestroyIconHandle>;
using UniqueCursor = UniqueHandle<HCURSOR, handle_detail::DestroyCursorHandle>;
using UniqueMenu = UniqueHandle<HMENU, handle_detail::DestroyMenuHandle>;
// LoadLibrary results the program keeps for itself (the frame's libraries have LoadedModule).
using UniqueModule = UniqueHandle<HMODULE, handle_detail::ReleaseModule>;

}  // namespace quorvane
