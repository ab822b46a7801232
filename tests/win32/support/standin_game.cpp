#include "tests/win32/support/standin_game.h"

#include "standin/roster.h"
#include "standin/standin_options.h"
#include "tests/win32/support/child_process.h"

namespace quorvane::test {
namespace {

constexpr DWORD kStartTimeoutMs = 15000;
constexpr DWORD kExitTimeoutMs = 10000;

// The process id keeps test programs running side by side apart, the counter keeps starts within
// one program apart: the first start in process 1234 gives QuorvaneStandinReady-1234-1.
std::wstring UniqueEventName() {
  static LONG counter = 0;
  return L"QuorvaneStandinReady-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
         std::to_wstring(::InterlockedIncrement(&counter));
}

struct WindowRequest {
  DWORD owner;
  const wchar_t* class_name;
  std::vector<HWND>* found;
};

// A null class_name accepts windows of every class. Returning TRUE keeps the enumeration going to
// the last top-level window.
BOOL CALLBACK CollectWindowOf(HWND window, LPARAM context) {
  const auto* request = reinterpret_cast<const WindowRequest*>(context);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  wchar_t class_name[256] = {};
  ::GetClassNameW(window, class_name, 255);
  if (owner == request->owner &&
      (request->class_name == nullptr || std::wstring(class_name) == request->class_name)) {
    request->found->push_back(window);
  }
  return TRUE;
}

}  // namespace

StandinGame StandinGame::Start(const std::wstring& arguments) {
  StandinGame game;
  const std::wstring event_name = UniqueEventName();
  // An auto-reset event: the wait that sees it signalled also clears it, so Restart can wait on
  // the same event afresh.
  game.ready_event_.reset(::CreateEventW(nullptr, FALSE, FALSE, event_name.c_str()));
  if (!game.ready_event_) return game;
  const std::wstring exe = ExecutableDirectory() + L"nba2k11-standin.exe";
  std::wstring command = L"\"" + exe + L"\" --ready-event " + event_name + L" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  // CreateProcessW may write into the command line, so it gets a modifiable buffer.
  if (!::CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
    return game;
  }
  UniqueKernelHandle thread(info.hThread);
  // Stored before the wait, so that a child which never becomes ready is still ended by the
  // destructor.
  game.process_.reset(info.hProcess);
  game.id_ = info.dwProcessId;
  game.ready_ = game.WaitReady();
  return game;
}

bool StandinGame::WaitReady() {
  // The process is waited on too, so a child that dies early ends the wait at once instead of
  // using up the timeout. If both are signalled, the lower index wins and the event counts.
  HANDLE waits[] = {ready_event_.get(), process_.get()};
  return ::WaitForMultipleObjects(2, waits, FALSE, PatientWait(kStartTimeoutMs)) == WAIT_OBJECT_0;
}

StandinGame::~StandinGame() { Terminate(); }

void StandinGame::Terminate() {
  if (!process_) return;
  // A child that has already exited is left alone. Otherwise the second wait matters, because
  // TerminateProcess returns before the process is really gone.
  if (::WaitForSingleObject(process_.get(), 0) != WAIT_OBJECT_0) {
    ::TerminateProcess(process_.get(), 1);
    ::WaitForSingleObject(process_.get(), PatientWait(kExitTimeoutMs));
  }
  // Without a handle a further call returns at once, as when the destructor follows an explicit
  // Terminate.
  process_.reset();
  ready_ = false;
}

std::vector<HWND> StandinGame::Windows(const wchar_t* class_name) const {
  std::vector<HWND> windows;
  WindowRequest request{id_, class_name, &windows};
  ::EnumWindows(CollectWindowOf, reinterpret_cast<LPARAM>(&request));
  return windows;
}

bool StandinGame::RequestExit() {
  // Posted, not sent, so a window that does not answer cannot block the test; the wait below sets
  // the limit.
  for (HWND window : Windows(nullptr)) ::PostMessageW(window, WM_CLOSE, 0, 0);
  const bool exited = ::WaitForSingleObject(process_.get(), PatientWait(kExitTimeoutMs)) == WAIT_OBJECT_0;
  if (exited) ready_ = false;
  return exited;
}

bool StandinGame::Restart() {
  const UINT restart = ::RegisterWindowMessageA(standin::kRestartMessageName);
  for (HWND window : Windows(nullptr)) ::PostMessageW(window, restart, 0, 0);
  if (::WaitForSingleObject(process_.get(), PatientWait(kExitTimeoutMs)) != WAIT_OBJECT_0) return false;
  DWORD copy = 0;
  ::GetExitCodeProcess(process_.get(), &copy);  // the stand-in exits with its copy's id
  // The old handle is let go only now, after its exit code has been read. If the copy cannot be
  // opened, id_ becomes 0 and ready_ false.
  process_.reset(::OpenProcess(PROCESS_ALL_ACCESS, FALSE, copy));
  id_ = process_ ? copy : 0;
  ready_ = process_ && WaitReady();
  return ready_;
}

bool StandinGame::SwapNames(std::uint32_t a, std::uint32_t b) const {
  const UINT swap = ::RegisterWindowMessageA(standin::kSwapNamesMessageName);
  const std::vector<HWND> windows = Windows();
  // SendMessageW returns only after the window has handled the message, so the answer 1 is already
  // in when this returns. With no window nothing is sent and the result is false.
  return !windows.empty() && ::SendMessageW(windows.front(), swap, a, b) == 1;
}

bool StandinGame::DropRecord(std::uint32_t record) const {
  const UINT drop = ::RegisterWindowMessageA(standin::kDropRecordMessageName);
  const std::vector<HWND> windows = Windows();
  return !windows.empty() && ::SendMessageW(windows.front(), drop, record, 0) == 1;
}

bool StandinGame::MoveTable() const {
  const UINT move = ::RegisterWindowMessageA(standin::kMoveTableMessageName);
  const std::vector<HWND> windows = Windows();
  return !windows.empty() && ::SendMessageW(windows.front(), move, 0, 0) == 1;
}

std::optional<std::uint32_t> StandinGame::ReadDword(std::uint32_t address) const {
  const auto bytes = ReadBytes(address, 4);
  if (bytes.size() != 4) return std::nullopt;
  // Lowest byte first: 78 56 34 12 gives 0x12345678. The top byte is widened to unsigned before
  // its shift, as 0x80 or more shifted by 24 does not fit an int.
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::vector<std::uint8_t> StandinGame::ReadBytes(std::uint32_t address, std::size_t count) const {
  std::vector<std::uint8_t> bytes(count);
  SIZE_T done = 0;
  if (!::ReadProcessMemory(process_.get(), reinterpret_cast<LPCVOID>(static_cast<std::uintptr_t>(address)),
                           bytes.data(), count, &done) ||
      done != count) {
    // Failure and a partial read both give an empty vector, so callers check the size, as
    // ReadDword does.
    return {};
  }
  return bytes;
}

bool StandinGame::WriteBytes(std::uint32_t address, const std::vector<std::uint8_t>& bytes) const {
  SIZE_T done = 0;
  return ::WriteProcessMemory(process_.get(), reinterpret_cast<LPVOID>(static_cast<std::uintptr_t>(address)),
                              bytes.data(), bytes.size(), &done) &&
         done == bytes.size();
}

// Follows the roster pointer anew on each call and keeps nothing, so a base that has changed in
// the process is seen by the next call.
std::optional<std::uint32_t> StandinGame::PlayerTableBase() const {
  const auto roster = ReadDword(standin::kRosterPointerAddress);
  if (!roster) return std::nullopt;
  return ReadDword(*roster + standin::kPlayerTableOffset);
}

TemporaryFile::TemporaryFile(const std::string& bytes) {
  wchar_t directory[MAX_PATH] = {};
  wchar_t path[MAX_PATH] = {};
  // Given 0 as its number, GetTempFileNameW picks an unused name and creates the file, which
  // reserves the name; CREATE_ALWAYS then opens that same file emptied.
  if (::GetTempPathW(MAX_PATH, directory) == 0 ||
      ::GetTempFileNameW(directory, L"qvr", 0, path) == 0) {
    return;
  }
  HANDLE created =
      ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  // CreateFileW reports failure as INVALID_HANDLE_VALUE, which is not null; it is mapped to null
  // so that the test of `file` below works.
  UniqueKernelHandle file(created == INVALID_HANDLE_VALUE ? nullptr : created);
  DWORD written = 0;
  if (file && ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      written == bytes.size()) {
    // Set only once every byte is written, so a path that is not empty stands for a complete file.
    path_ = path;
  } else {
    ::DeleteFileW(path);
  }
}

TemporaryFile::~TemporaryFile() {
  if (!path_.empty()) ::DeleteFileW(path_.c_str());
}

}  // namespace quorvane::test
