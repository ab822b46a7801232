/*
 * Starts helper programs for tests, holds on to their process handles and finds their windows.
 * Sibling launches build a full path from the test executable's own directory and go through
 * StartAt, which fills in the handle and id. A failed launch leaves both at their defaults, and
 * the waiting, exit-code and terminating methods check for that first. The window search needs
 * only a process id and polls until a match turns up.
 */
#include "tests/win32/support/child_process.h"

#include <string>
#include <vector>

namespace quorvane::test {

std::wstring ExecutableDirectory() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return L"";
    // A result equal to the buffer size means the path was cut off, so the buffer doubles (260,
    // then 520) and the call repeats.
    if (n < path.size()) {
      std::wstring full(path.data(), n);
      return full.substr(0, full.find_last_of(L'\\') + 1);
    }
    path.resize(path.size() * 2);
  }
}

std::wstring TempFilePath(const wchar_t* name) {
  wchar_t directory[MAX_PATH + 1] = {};
  ::GetTempPathW(MAX_PATH + 1, directory);
  return std::wstring(directory) + name;
}

ChildProcess ChildProcess::StartSibling(const std::wstring& exe_name, const std::wstring& arguments) {
  return StartAt(ExecutableDirectory() + exe_name, arguments, std::wstring());
}

ChildProcess ChildProcess::StartAt(const std::wstring& exe, const std::wstring& arguments,
                                   const std::wstring& directory) {
  ChildProcess child;
  // The quotes keep a path with spaces as one argument; CreateProcessW may write to this buffer,
  // so it must be mutable.
  std::wstring command = L"\"" + exe + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  if (!::CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        directory.empty() ? nullptr : directory.c_str(), &startup, &info)) {
    return child;
  }
  UniqueKernelHandle thread(info.hThread);
  child.process_.reset(info.hProcess);
  child.id_ = info.dwProcessId;
  return child;
}

ChildProcess::~ChildProcess() {
  if (valid() && !WaitForExit(0)) Terminate();
}

bool ChildProcess::WaitForExit(DWORD timeout_ms) const {
  return valid() && ::WaitForSingleObject(process_.get(), PatientWait(timeout_ms)) == WAIT_OBJECT_0;
}

// STILL_ACTIVE (259) also comes back when no process was started.
DWORD ChildProcess::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  if (valid()) ::GetExitCodeProcess(process_.get(), &code);
  return code;
}

// TerminateProcess only requests the end, so the wait lets the process actually finish.
void ChildProcess::Terminate() {
  if (!valid()) return;
  ::TerminateProcess(process_.get(), 1);
  ::WaitForSingleObject(process_.get(), PatientWait(5000));
}

namespace {

struct WindowSearch {
  DWORD process_id;
  const wchar_t* title;
  HWND found;
};

BOOL CALLBACK MatchProcessWindow(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<WindowSearch*>(context);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  wchar_t title[64] = {};
  ::GetWindowTextW(window, title, 64);
  if (owner == search->process_id && ::IsWindowVisible(window) && std::wstring(title) == search->title) {
    search->found = window;
    // FALSE stops the enumeration at the first match.
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND WaitForProcessWindow(DWORD process_id, const wchar_t* title, DWORD timeout_ms) {
  WindowSearch search{process_id, title, nullptr};
  WaitUntil(timeout_ms, [&] {
    ::EnumWindows(&MatchProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  });
  return search.found;
}

}  // namespace quorvane::test
