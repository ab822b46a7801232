// The system functions the program calls by name, and where nameless-library
// entries are searched. Each index is bound and cached on its own, so the two
// "lstrcpyn" entries (and the other duplicates) are separate bindings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorvane {

struct SystemFunctionEntry {
  const char* library_name;   // "" searches DefaultLibraryList
  const char* function_name;  // "#n" names export ordinal n (mod 65536)
};

enum SystemFunctionIndex : uint32_t {
  kCreateToolhelp32Snapshot = 0,
  kProcess32First = 1,
  kProcess32Next = 2,
  kCloseHandle = 3,
  kModule32First = 4,
  kEnumWindows = 5,
  kIsWindowVisible = 6,
  kGetWindowTextA = 7,
  kGetClassNameA = 8,
  kGetWindowThreadProcessId = 9,
  kLoadLibraryA = 10,
  kGetProcAddress = 11,
  kLstrcpyn = 12,
  kLstrcpynSecond = 13,
  kCallWindowProcA = 14,
  kGetCurrentProcess = 15,
  kOpenProcess = 16,
  kReadProcessMemory = 17,
  kWriteProcessMemory = 18,
  kWriteProcessMemorySecond = 19,
  kVirtualQueryEx = 20,
  kReadProcessMemorySecond = 21,
  kWideCharToMultiByte = 22,
  kWideCharToMultiByteSecond = 23,
  kShellExecuteA = 24,
  // Which process an opening of the game reached: its creation time tells a restarted game
  // apart from the one a write was made in, even when the system reuses the identifier.
  kGetProcessTimes = 25,
  // Why the game's process could not be opened, for the words the tool shows.
  kGetLastError = 26,
};

constexpr size_t kSystemFunctionCount = 27;

// The program's table, in index order.
extern const std::array<SystemFunctionEntry, kSystemFunctionCount> kSystemFunctionTable;

// Searched in this order for an entry whose library name is empty.
extern const std::array<const char*, 6> kDefaultLibraryList;

}  // namespace quorvane
