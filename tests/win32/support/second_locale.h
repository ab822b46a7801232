// The second locale's pass: cmake/win32_tests.cmake runs each test program that shows or
// reads the tool's texts a second time under en_US.UTF-8 and says so with
// QUORVANE_SECOND_LOCALE=1. That pass proves something only while the process whose texts
// it checks really runs off GBK's code page; these helpers check that it does.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace quorvane::test {

// What Wine makes the ANSI code page under en_US.UTF-8.
inline constexpr UINT kSecondLocaleCodePage = 1252;

// True in the second locale's pass.
bool InSecondLocalePass();

// The ANSI code page another process runs with, read from its process block (the header of
// the code-page table its AnsiCodePageData points at); nothing when it cannot be read.
// `process` needs PROCESS_QUERY_INFORMATION and PROCESS_VM_READ.
std::optional<UINT> AnsiCodePageOf(HANDLE process);

// In the second locale's pass: what is wrong when `process` (named `what`) does not run
// with kSecondLocaleCodePage. Empty when it does, in the first pass, and where another
// process's memory is out of reach.
std::string SecondLocaleMismatchIn(HANDLE process, const char* what);

}  // namespace quorvane::test
