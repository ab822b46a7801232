/*
 * Turns each typed call into a table index and arguments for CallSystemFunction, then converts the
 * 32-bit word that comes back to the declared type. Handles, modules and function addresses pass
 * through AsPointer; BOOL and int results are cast. For functions bound twice, the caller's
 * Binding selects the index. The StrToIntExA wrapper has no index: it calls an address the caller
 * first obtains through LoadLibraryA and GetProcAddress.
 */
#include "game/system_calls.h"

#include "app/binding/system_function_call.h"
#include "app/state/system_function_table.h"

namespace quorvane::game::sys {
namespace {

// Both indexes must stand for the same system function, because the callers pass identical
// arguments whichever one is picked.
uint32_t Pick(Binding binding, SystemFunctionIndex first, SystemFunctionIndex second) {
  return binding == Binding::kFirst ? first : second;
}

// Zero-extends the word to pointer width before the cast, so a result of 0 becomes a null pointer,
// which callers test as failure.
template <typename T>
T AsPointer(uint32_t word) {
  return reinterpret_cast<T>(static_cast<std::uintptr_t>(word));
}

}  // namespace

HANDLE OpenProcess(DWORD access, BOOL inherit, DWORD process_id) {
  return AsPointer<HANDLE>(CallSystemFunction(kOpenProcess, access, inherit, process_id));
}

BOOL ReadProcessMemory(Binding binding, HANDLE process, LPCVOID address, LPVOID buffer,
                       SIZE_T size, SIZE_T* done) {
  // `done` is handed through unchecked; callers compare it with `size` to detect a partial
  // transfer.
  return static_cast<BOOL>(
      CallSystemFunction(Pick(binding, kReadProcessMemory, kReadProcessMemorySecond), process,
                         address, buffer, static_cast<uint32_t>(size), done));
}

BOOL WriteProcessMemory(Binding binding, HANDLE process, LPVOID address, LPCVOID buffer,
                        SIZE_T size, SIZE_T* done) {
  return static_cast<BOOL>(
      CallSystemFunction(Pick(binding, kWriteProcessMemory, kWriteProcessMemorySecond), process,
                         address, buffer, static_cast<uint32_t>(size), done));
}

BOOL CloseHandle(HANDLE handle) {
  return static_cast<BOOL>(CallSystemFunction(kCloseHandle, handle));
}

DWORD GetLastError() { return CallSystemFunction(kGetLastError); }

BOOL GetProcessTimes(HANDLE process, FILETIME* created, FILETIME* exited, FILETIME* kernel, FILETIME* user) {
  return static_cast<BOOL>(CallSystemFunction(kGetProcessTimes, process, created, exited, kernel, user));
}

// The callback runs before this call returns, so `context` may point to the caller's local
// variables.
BOOL EnumWindows(WNDENUMPROC callback, LPARAM context) {
  return static_cast<BOOL>(CallSystemFunction(kEnumWindows, callback, context));
}

BOOL IsWindowVisible(HWND window) {
  return static_cast<BOOL>(CallSystemFunction(kIsWindowVisible, window));
}

int GetWindowTextA(HWND window, LPSTR text, int max_count) {
  return static_cast<int>(CallSystemFunction(kGetWindowTextA, window, text, max_count));
}

int GetClassNameA(HWND window, LPSTR name, int max_count) {
  return static_cast<int>(CallSystemFunction(kGetClassNameA, window, name, max_count));
}

// The result is the thread's identifier; the process identifier arrives through `process_id`.
DWORD GetWindowThreadProcessId(HWND window, LPDWORD process_id) {
  return CallSystemFunction(kGetWindowThreadProcessId, window, process_id);
}

HMODULE LoadLibraryA(LPCSTR name) {
  return AsPointer<HMODULE>(CallSystemFunction(kLoadLibraryA, name));
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  return AsPointer<FARPROC>(CallSystemFunction(kGetProcAddress, module, name));
}

// `address` must not be null; HexTextToInt returns 0 before reaching this call when the lookup
// fails.
BOOL CallStrToIntExA(FARPROC address, LPCSTR text, DWORD flags, int* result) {
  return static_cast<BOOL>(
      CallFunctionAtAddress(reinterpret_cast<void*>(address), text, flags, result));
}

int WideCharToMultiByte(Binding binding, UINT code_page, DWORD flags, LPCWSTR wide,
                        int wide_count, LPSTR narrow, int narrow_size, LPCSTR default_char,
                        LPBOOL used_default) {
  return static_cast<int>(CallSystemFunction(
      Pick(binding, kWideCharToMultiByte, kWideCharToMultiByteSecond), code_page, flags, wide,
      wide_count, narrow, narrow_size, default_char, used_default));
}

}  // namespace quorvane::game::sys
