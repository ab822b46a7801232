// Waiting in a test that runs the frame in its own thread.
#pragma once

#include <windows.h>

#include "app/windows/frame_services.h"
#include "tests/win32/support/wine_pace.h"

namespace quorvane::test {

// Runs the frame's own message processing (its pre-translation of keys included) until
// `probe` holds or timeout_ms (stretched where Wine is emulated) has passed. Unlike
// WaitUntil, it dispatches no message past the frame, so a key that the frame handles itself
// (Tab, Enter, Esc) is never lost to a plain dispatch.
template <typename Probe>
bool PumpFrameUntil(DWORD timeout_ms, Probe probe) {
  const DWORD start = ::GetTickCount();
  const DWORD limit = PatientWait(timeout_ms);
  for (;;) {
    ProcessPendingMessages();
    if (probe()) return true;
    if (::GetTickCount() - start >= limit) return false;
    ::Sleep(10);
  }
}

}  // namespace quorvane::test
