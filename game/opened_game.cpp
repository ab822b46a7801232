#include "game/opened_game.h"

#include "game/wide_text.h"

namespace quorvane::game {
namespace {

// All access rights as defined before Vista.
constexpr DWORD kGameProcessAccess = 0x1F0FFF;

// The identifiers -1 and 0 are refused before they reach the system: -1 must never end up
// as the pseudo-handle of this tool's own process, and 0 (never attached) names no process.
UniqueGameProcess OpenGame(ProcessId process_id) {
  if (process_id == -1 || process_id == 0) return UniqueGameProcess();
  return UniqueGameProcess(sys::OpenProcess(kGameProcessAccess, FALSE, static_cast<DWORD>(process_id)));
}

// A handle that may be used for a transfer: opened, and not the own-process pseudo-handle.
bool Usable(const UniqueGameProcess& process) {
  return process.valid() && process.get() != INVALID_HANDLE_VALUE;
}

void* ToPointer(GameAddress address) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)); }

// The program binds the memory functions twice: dword transfers use the first binding.
sys::Binding BindingFor(std::uint32_t count) { return count == 4 ? sys::Binding::kFirst : sys::Binding::kSecond; }

// When the opened process was created; 0 when the system does not say.
std::uint64_t CreationTime(const UniqueGameProcess& process) {
  FILETIME created = {}, exited = {}, kernel = {}, user = {};
  if (!sys::GetProcessTimes(process.get(), &created, &exited, &kernel, &user)) return 0;
  return (std::uint64_t{created.dwHighDateTime} << 32) | created.dwLowDateTime;
}

}  // namespace

OpenedGame::OpenedGame(ProcessId process_id) {
  // Asked once before the opening, so that its binding (which loads libraries and may set
  // the thread's error) is done before the error it must report.
  sys::GetLastError();
  process_ = OpenGame(process_id);
  if (Usable(process_)) {
    game_ = GameProcess{process_id, CreationTime(process_)};
  } else if (process_id != -1 && process_id != 0) {
    open_error_ = sys::GetLastError();
  }
}

bool OpenedGame::Read(GameAddress address, std::uint8_t* out, std::uint32_t count) {
  if (!Usable(process_)) return false;
  SIZE_T done = 0;
  const BOOL ok = sys::ReadProcessMemory(BindingFor(count), process_.get(), ToPointer(address), out, count, &done);
  return ok && done == count;
}

bool OpenedGame::Write(GameAddress address, const std::uint8_t* bytes, std::uint32_t count) {
  if (!Usable(process_)) return false;
  SIZE_T done = 0;
  const BOOL ok = sys::WriteProcessMemory(BindingFor(count), process_.get(), ToPointer(address), bytes, count, &done);
  return ok && done == count;
}

std::unique_ptr<GameSession> OpenGameSession(ProcessId process_id) {
  return std::make_unique<GameSession>(std::make_unique<OpenedGame>(process_id), &WideBytesToText);
}

}  // namespace quorvane::game
