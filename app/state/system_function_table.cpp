/*
 * Defines the system functions the program can call and a list of default libraries, both as
 * constant data. A function's position is its index in the arrays derived from the table.
 */
#include "app/state/system_function_table.h"

namespace quorvane {

// Repeated names keep separate slots: lstrcpyn stands at indices 12 and 13, counted from 0.
// Dropping one would shift every later index.
const std::array<SystemFunctionEntry, kSystemFunctionCount> kSystemFunctionTable = {{
    {"", "CreateToolhelp32Snapshot"},
    {"", "Process32First"},
    {"", "Process32Next"},
    {"", "CloseHandle"},
    {"", "Module32First"},
    {"", "EnumWindows"},
    {"", "IsWindowVisible"},
    {"", "GetWindowTextA"},
    {"", "GetClassNameA"},
    {"", "GetWindowThreadProcessId"},
    {"", "LoadLibraryA"},
    {"", "GetProcAddress"},
    {"", "lstrcpyn"},
    {"", "lstrcpyn"},
    {"", "CallWindowProcA"},
    {"", "GetCurrentProcess"},
    {"", "OpenProcess"},
    {"", "ReadProcessMemory"},
    {"", "WriteProcessMemory"},
    {"", "WriteProcessMemory"},
    {"", "VirtualQueryEx"},
    {"", "ReadProcessMemory"},
    {"", "WideCharToMultiByte"},
    {"", "WideCharToMultiByte"},
    {"", "ShellExecuteA"},
    {"", "GetProcessTimes"},
    {"", "GetLastError"},
}};

// The length is part of the type, so a seventh name needs the 6 raised.
const std::array<const char*, 6> kDefaultLibraryList = {
    "Kernel32.dll", "Gdi32.dll", "User32.dll", "Advapi32.dll", "Mpr.dll", "Shell32.dll",
};

}  // namespace quorvane
