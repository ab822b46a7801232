/*
 * Holds a process still by walking one system-wide thread snapshot, opening the threads whose
 * owner matches and suspending them one at a time. The handles kept in threads_ are exactly those
 * the destructor resumes. A thread started after the snapshot is not in the walk.
 */
#include "tests/win32/support/paused_process.h"

#include <tlhelp32.h>

#include <utility>

namespace quorvane::test {
namespace {

// A failed query counts as running, so doubt ends in paused() being false.
bool StillRunning(HANDLE thread) {
  DWORD code = 0;
  return !::GetExitCodeThread(thread, &code) || code == STILL_ACTIVE;
}

}  // namespace

PausedProcess::PausedProcess(DWORD process_id) {
  const HANDLE taken = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (taken == INVALID_HANDLE_VALUE) return;
  UniqueKernelHandle snapshot(taken);
  THREADENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  bool every_thread = true;
  for (BOOL more = ::Thread32First(snapshot.get(), &entry); more; more = ::Thread32Next(snapshot.get(), &entry)) {
    if (entry.th32OwnerProcessID != process_id) continue;
    UniqueKernelHandle thread(
        ::OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT | THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID));
    // A thread that ended after the snapshot (a sound played, a dialog's helper) holds nothing
    // still: it is no failure to hold the process.
    if (!thread) continue;
    if (::SuspendThread(thread.get()) == static_cast<DWORD>(-1)) {
      if (StillRunning(thread.get())) every_thread = false;
      continue;
    }
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL;
    // A thread may end between the two calls, which is no failure. The handle is kept in either
    // case, because the suspension succeeded and needs its one resume.
    if (!::GetThreadContext(thread.get(), &context) && StillRunning(thread.get())) every_thread = false;
    threads_.push_back(std::move(thread));
  }
  paused_ = every_thread && !threads_.empty();
}

PausedProcess::~PausedProcess() {
  for (const UniqueKernelHandle& thread : threads_) ::ResumeThread(thread.get());
}

}  // namespace quorvane::test
