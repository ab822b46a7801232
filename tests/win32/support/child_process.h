// Starting and ending real second processes from Win32 tests: the stand-in game,
// small test programs whose exit code or message box a test checks.
#pragma once

#include <windows.h>

#include <string>

#include "handles/unique_handle.h"
#include "tests/win32/support/wine_pace.h"

namespace quorvane::test {

// The directory of the running test executable, with a trailing backslash. All Win32
// executables of the build sit in one directory, so siblings are found from here.
std::wstring ExecutableDirectory();

// `name` inside the system's temporary directory (a file a probe program and its test share).
std::wstring TempFilePath(const wchar_t* name);

class ChildProcess {
 public:
  // Starts `exe_name` (a sibling of the test executable) with the given arguments.
  // Returns a process that is not valid() when CreateProcess fails.
  static ChildProcess StartSibling(const std::wstring& exe_name, const std::wstring& arguments);
  // Starts the program at `exe_path` in the current directory `directory`.
  static ChildProcess StartAt(const std::wstring& exe_path, const std::wstring& arguments,
                              const std::wstring& directory);

  ChildProcess() = default;
  ChildProcess(ChildProcess&&) = default;
  ChildProcess& operator=(ChildProcess&&) = default;
  // Terminates a process that is still running, so no test leaves one behind.
  ~ChildProcess();

  bool valid() const { return process_.valid(); }
  DWORD id() const { return id_; }
  HANDLE handle() const { return process_.get(); }

  // Waits up to timeout_ms (stretched where Wine is emulated) for the exit; returns true when
  // the process has ended.
  bool WaitForExit(DWORD timeout_ms) const;
  // The full 32-bit exit code (STILL_ACTIVE while running).
  DWORD ExitCode() const;
  void Terminate();

 private:
  UniqueKernelHandle process_;
  DWORD id_ = 0;
};

// The visible top-level window of process `process_id` whose title is `title`, waiting up
// to timeout_ms for it to appear (messages of this thread are pumped meanwhile); nullptr
// when none appeared.
HWND WaitForProcessWindow(DWORD process_id, const wchar_t* title, DWORD timeout_ms);

// Calls `probe` every 20 ms until it returns true or timeout_ms has passed (stretched where
// Wine is emulated), pumping this thread's messages in between. Returns the last result of probe.
template <typename Probe>
bool WaitUntil(DWORD timeout_ms, Probe probe) {
  const DWORD start = ::GetTickCount();
  const DWORD limit = PatientWait(timeout_ms);
  for (;;) {
    if (probe()) return true;
    if (::GetTickCount() - start >= limit) return false;
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    ::Sleep(20);
  }
}

// For an action that may come before the other process can act on it and does no harm when
// repeated (a click on a button): runs `act`, then waits up to each_ms for `probe`, and again
// until probe holds or timeout_ms has passed (both stretched where Wine is emulated).
template <typename Act, typename Probe>
bool RepeatUntil(DWORD timeout_ms, DWORD each_ms, Act act, Probe probe) {
  return WaitUntil(timeout_ms, [&] {
    act();
    return WaitUntil(each_ms, probe);
  });
}

}  // namespace quorvane::test
