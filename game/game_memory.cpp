#include "game/game_memory.h"

#include <exception>

#include "game/opened_game.h"
#include "game/system_calls.h"
#include "game/wide_text.h"

namespace quorvane::game {
namespace {

// All access rights as defined before Vista.
constexpr DWORD kGameProcessAccess = 0x1F0FFF;

// Opens the game for one transfer. The identifiers -1 and 0 are refused before they reach
// the system: -1 must never end up as the pseudo-handle of this tool's own process, and 0
// (never attached) names no process.
UniqueGameProcess OpenGame(ProcessId process_id) {
  if (process_id == -1 || process_id == 0) return UniqueGameProcess();
  return UniqueGameProcess(
      sys::OpenProcess(kGameProcessAccess, FALSE, static_cast<DWORD>(process_id)));
}

// A handle that may be used for a transfer: opened, and not the own-process pseudo-handle.
bool Usable(const UniqueGameProcess& process) {
  return process.valid() && process.get() != INVALID_HANDLE_VALUE;
}

void* ToPointer(GameAddress address) {
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(address));
}

bool ReadFrom(sys::Binding binding, const UniqueGameProcess& process, GameAddress address, void* out,
              std::size_t count) {
  if (!Usable(process)) return false;
  SIZE_T done = 0;
  const BOOL ok = sys::ReadProcessMemory(binding, process.get(), ToPointer(address), out, count, &done);
  return ok && done == count;
}

bool ReadExactly(sys::Binding binding, ProcessId process_id, GameAddress address, void* out, std::size_t count) {
  return ReadFrom(binding, OpenGame(process_id), address, out, count);
}

// A buffer of `count` zero bytes; empty when the vector cannot hold that many. A count the
// vector cannot hold (0x80000000 and up on i686) is a failed read like any other, never an
// exception that ends the tool.
bool SizeBuffer(ByteBuffer& buffer, std::uint32_t count) {
  if (count > buffer.max_size()) return false;
  try {
    buffer.assign(count, 0);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool WriteTo(sys::Binding binding, const UniqueGameProcess& process, GameAddress address, const void* data,
             std::size_t count) {
  if (!Usable(process)) return false;
  SIZE_T done = 0;
  const BOOL ok = sys::WriteProcessMemory(binding, process.get(), ToPointer(address), data, count, &done);
  return ok && done == count;
}

bool WriteExactly(sys::Binding binding, ProcessId process_id, GameAddress address, const void* data, std::size_t count) {
  return WriteTo(binding, OpenGame(process_id), address, data, count);
}

// The program binds the memory functions twice: dword transfers use the first binding.
sys::Binding BindingFor(std::uint32_t count) { return count == 4 ? sys::Binding::kFirst : sys::Binding::kSecond; }

}  // namespace

std::optional<std::int32_t> TryReadGameDword(ProcessId process_id, GameAddress address) {
  std::int32_t value = 0;
  if (!ReadExactly(sys::Binding::kFirst, process_id, address, &value, sizeof(value))) return std::nullopt;
  return value;
}

std::int32_t ReadGameDword(ProcessId process_id, GameAddress address) {
  return TryReadGameDword(process_id, address).value_or(-1);
}

bool WriteGameDword(ProcessId process_id, GameAddress address, std::int32_t value) {
  return WriteExactly(sys::Binding::kFirst, process_id, address, &value, sizeof(value));
}

ByteBuffer ReadGameBytes(ProcessId process_id, GameAddress address, std::uint32_t count) {
  ByteBuffer buffer;
  if (!SizeBuffer(buffer, count)) return ByteBuffer();
  if (!ReadExactly(sys::Binding::kSecond, process_id, address, buffer.data(), buffer.size())) return ByteBuffer();
  return buffer;
}

bool WriteGameBytes(ProcessId process_id, GameAddress address, const ByteBuffer& bytes) {
  return WriteExactly(sys::Binding::kSecond, process_id, address, bytes.data(), bytes.size());
}

OpenedGame::OpenedGame(ProcessId process_id) : process_(OpenGame(process_id)) {}

bool OpenedGame::Read(GameAddress address, std::uint8_t* out, std::uint32_t count) {
  return ReadFrom(BindingFor(count), process_, address, out, count);
}

bool OpenedGame::Write(GameAddress address, const std::uint8_t* bytes, std::uint32_t count) {
  return WriteTo(BindingFor(count), process_, address, bytes, count);
}

ByteBuffer OpenedGame::ReadBytes(GameAddress address, std::uint32_t count) {
  ByteBuffer buffer;
  if (!SizeBuffer(buffer, count)) return ByteBuffer();
  if (!Read(address, buffer.data(), count)) return ByteBuffer();
  return buffer;
}

std::unique_ptr<GameSession> OpenGameSession(ProcessId process_id) {
  return std::make_unique<GameSession>(std::make_unique<OpenedGame>(process_id), &WideBytesToText);
}

}  // namespace quorvane::game
