#include "game/system_calls.h"

namespace quorvane::game::sys {

HANDLE OpenProcess(DWORD access, BOOL inherit, DWORD process_id) {
  return ::OpenProcess(access, inherit, process_id);
}

BOOL ReadProcessMemory(HANDLE process, LPCVOID address, LPVOID buffer, SIZE_T size, SIZE_T* done) {
  return ::ReadProcessMemory(process, address, buffer, size, done);
}

BOOL WriteProcessMemory(HANDLE process, LPVOID address, LPCVOID buffer, SIZE_T size, SIZE_T* done) {
  return ::WriteProcessMemory(process, address, buffer, size, done);
}

BOOL CloseHandle(HANDLE handle) { return ::CloseHandle(handle); }

BOOL EnumWindows(WNDENUMPROC callback, LPARAM context) { return ::EnumWindows(callback, context); }

BOOL IsWindowVisible(HWND window) { return ::IsWindowVisible(window); }

int GetWindowTextA(HWND window, LPSTR text, int max_count) {
  return ::GetWindowTextA(window, text, max_count);
}

int GetClassNameA(HWND window, LPSTR name, int max_count) {
  return ::GetClassNameA(window, name, max_count);
}

DWORD GetWindowThreadProcessId(HWND window, LPDWORD process_id) {
  return ::GetWindowThreadProcessId(window, process_id);
}

HMODULE LoadLibraryA(LPCSTR name) { return ::LoadLibraryA(name); }

FARPROC GetProcAddress(HMODULE module, LPCSTR name) { return ::GetProcAddress(module, name); }

BOOL CallStrToIntExA(FARPROC address, LPCSTR text, DWORD flags, int* result) {
  using StrToIntExAFunction = BOOL(WINAPI*)(LPCSTR, DWORD, int*);
  return reinterpret_cast<StrToIntExAFunction>(reinterpret_cast<void*>(address))(text, flags, result);
}

int WideCharToMultiByte(UINT code_page, DWORD flags, LPCWSTR wide, int wide_count, LPSTR narrow,
                        int narrow_size, LPCSTR default_char, LPBOOL used_default) {
  return ::WideCharToMultiByte(code_page, flags, wide, wide_count, narrow, narrow_size,
                               default_char, used_default);
}

}  // namespace quorvane::game::sys
