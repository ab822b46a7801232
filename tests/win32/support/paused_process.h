// Another process held still: every thread of it suspended, so that what is queued for it
// meanwhile (input, timer ticks) waits until the hold ends, and what other processes do
// meanwhile is all done before it sees any of it.
#pragma once

#include <windows.h>

#include <vector>

#include "handles/unique_handle.h"

namespace quorvane::test {

class PausedProcess {
 public:
  // Suspends every thread of process `process_id` and waits until each has really stopped
  // (a suspension takes effect after SuspendThread returns; GetThreadContext waits for it).
  // paused() is false when no thread was found or one of them could not be suspended.
  explicit PausedProcess(DWORD process_id);
  // Resumes the threads it suspended.
  ~PausedProcess();
  PausedProcess(const PausedProcess&) = delete;
  PausedProcess& operator=(const PausedProcess&) = delete;

  bool paused() const { return paused_; }

 private:
  std::vector<UniqueKernelHandle> threads_;  // each suspended once by this object
  bool paused_ = false;
};

}  // namespace quorvane::test
