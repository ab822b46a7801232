// How the Win32 tests adapt to the machine Wine runs on. Where the kernel runs no 32-bit code,
// every 32-bit program runs under qemu's user-mode emulator, and scripts/test says so with
// QUORVANE_EMULATED_32BIT=1. There a Wine process takes tens of seconds to start, so waits
// for other processes and for the X server stretch; and another process's memory cannot be
// reached: Wine's cross-process reads and writes fail under the emulator (older qemu-user
// releases let them through but at the wrong place, 0x1000 bytes off).
#pragma once

#include <windows.h>

namespace quorvane::test {

// True when this test runs under the emulator (scripts/test detected it).
bool Emulated32Bit();

// `ms` as a limit on waiting for another process or the display: stretched under the
// emulator, unchanged otherwise. Only limits, never the time a test lets pass on purpose.
DWORD PatientWait(DWORD ms);

inline constexpr const char kNoCrossProcessMemory[] =
    "another process's memory is out of reach where 32-bit code runs under qemu-user: "
    "Wine's cross-process reads and writes do not work there";

}  // namespace quorvane::test

// Skips the current case (from its body or its fixture's SetUp) where it could only fail
// because another process's memory is out of reach. For files that include GoogleTest.
#define QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY()                                         \
  do {                                                                                       \
    if (::quorvane::test::Emulated32Bit()) GTEST_SKIP() << ::quorvane::test::kNoCrossProcessMemory; \
  } while (false)
