// The game link's only door to the operating system. Every Windows function the game
// link uses is called through one thin wrapper here, and each wrapper calls through the
// frame's by-name binding (CallSystemFunction with the function's table index), so the
// stack is checked after every call. The wrappers add nothing else: same arguments,
// same results as the system functions they forward to.
#pragma once

#include <windows.h>

#include "handles/unique_handle.h"

namespace quorvane::game::sys {

// Library and export through which hexadecimal texts are converted.
inline constexpr char kShellUtilityLibrary[] = "shlwapi.dll";
inline constexpr char kHexConversionFunction[] = "StrToIntExA";

// The program binds ReadProcessMemory, WriteProcessMemory and WideCharToMultiByte twice
// each. Dword transfers and the size query use the first binding; byte runs and the
// conversion itself use the second.
enum class Binding { kFirst, kSecond };

HANDLE OpenProcess(DWORD access, BOOL inherit, DWORD process_id);
BOOL ReadProcessMemory(Binding binding, HANDLE process, LPCVOID address, LPVOID buffer,
                       SIZE_T size, SIZE_T* done);
BOOL WriteProcessMemory(Binding binding, HANDLE process, LPVOID address, LPCVOID buffer,
                        SIZE_T size, SIZE_T* done);
BOOL CloseHandle(HANDLE handle);
DWORD GetLastError();
BOOL GetProcessTimes(HANDLE process, FILETIME* created, FILETIME* exited, FILETIME* kernel, FILETIME* user);

BOOL EnumWindows(WNDENUMPROC callback, LPARAM context);
BOOL IsWindowVisible(HWND window);
int GetWindowTextA(HWND window, LPSTR text, int max_count);
int GetClassNameA(HWND window, LPSTR name, int max_count);
DWORD GetWindowThreadProcessId(HWND window, LPDWORD process_id);

HMODULE LoadLibraryA(LPCSTR name);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
// Calls the hex-text conversion found by GetProcAddress(kHexConversionFunction) at
// `address` with StrToIntExA's signature; returns its success result.
BOOL CallStrToIntExA(FARPROC address, LPCSTR text, DWORD flags, int* result);

int WideCharToMultiByte(Binding binding, UINT code_page, DWORD flags, LPCWSTR wide, int wide_count, LPSTR narrow,
                        int narrow_size, LPCSTR default_char, LPBOOL used_default);

// Closes a game process handle through the seam (the deleter of UniqueGameProcess).
inline void CloseGameProcess(HANDLE process) { sys::CloseHandle(process); }

}  // namespace quorvane::game::sys

namespace quorvane::game {
// An opened game process; NULL means not opened. Closed through the seam.
using UniqueGameProcess = UniqueHandle<HANDLE, sys::CloseGameProcess>;
}  // namespace quorvane::game
