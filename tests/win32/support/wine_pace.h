// How the Win32 tests adapt to the machine Wine runs on. Where the kernel runs no 32-bit code,
// every 32-bit program runs under qemu's user-mode emulator, and scripts/test says so with
// QUORVANE_EMULATED_32BIT=1. There every Wine process starts and runs several times slower,
// so waits for other processes and for the X server stretch.
//
// Another process's memory is reached through the wineserver. An emulated wineserver cannot
// trace other processes, so the test session runs a native one beside the emulated programs,
// and scripts/test says QUORVANE_NO_CROSS_PROCESS_MEMORY=1 only where there is none. Even then one thing differs
// under the emulator: it reserves the whole 32-bit address space of every program, so memory
// a program never mapped reads as zeros instead of failing.
#pragma once

#include <windows.h>

namespace quorvane::test {

// True when this test runs under the emulator (scripts/test detected it).
bool Emulated32Bit();

// `ms` as a limit on waiting for another process or the display: stretched under the
// emulator, unchanged otherwise. Only limits, never the time a test lets pass on purpose.
DWORD PatientWait(DWORD ms);

// False when scripts/test found no way to reach another process's memory here.
bool CrossProcessMemoryReachable();

inline constexpr const char kNoCrossProcessMemory[] =
    "another process's memory is out of reach here: 32-bit code runs under qemu-user and no "
    "native wineserver was found to do Wine's cross-process reads and writes";

inline constexpr const char kUnmappedMemoryReadable[] =
    "under qemu-user every 32-bit program's whole address space is reserved, so memory the "
    "game never mapped reads as zeros instead of failing";

}  // namespace quorvane::test

// Skips the current case (from its body or its fixture's SetUp) where it could only fail
// because another process's memory is out of reach. For files that include GoogleTest.
#define QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY()                                         \
  do {                                                                                       \
    if (!::quorvane::test::CrossProcessMemoryReachable())                                   \
      GTEST_SKIP() << ::quorvane::test::kNoCrossProcessMemory;                               \
  } while (false)

// Skips the current case where it needs a read of memory the game never mapped to fail.
#define QUORVANE_SKIP_WHERE_UNMAPPED_MEMORY_READS()                                          \
  do {                                                                                       \
    if (::quorvane::test::Emulated32Bit()) GTEST_SKIP() << ::quorvane::test::kUnmappedMemoryReadable; \
  } while (false)
