// The stand-in game as a real second process for Win32 tests: started with options,
// awaited until it has set up its memory and windows, and read and written directly
// (with the test's own ReadProcessMemory/WriteProcessMemory) to check the tool's effects.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "handles/unique_handle.h"

namespace quorvane::test {

class StandinGame {
 public:
  // Starts nba2k11-standin.exe (a sibling of the test) with `arguments` and waits up to
  // 15 s for it to report ready. Check ready(); a stand-in that failed to start is not.
  static StandinGame Start(const std::wstring& arguments);

  StandinGame() = default;
  StandinGame(StandinGame&&) = default;
  StandinGame& operator=(StandinGame&&) = default;
  // Ends a stand-in that is still running, so no test leaves one behind.
  ~StandinGame();

  bool ready() const { return ready_; }
  DWORD id() const { return id_; }
  HANDLE process() const { return process_.get(); }

  // This process's top-level windows (visible or not) of class `class_name` (every class
  // when null; the system adds windows of its own), in EnumWindows order.
  std::vector<HWND> Windows(const wchar_t* class_name = L"nba2k11") const;

  // Asks the stand-in to close (WM_CLOSE) and waits for its exit; true when it exited.
  bool RequestExit();
  // Asks the stand-in to restart; waits for the old process to end and the new one to be
  // ready, and from then on stands for the new process. True when the new one is ready.
  bool Restart();
  void Terminate();
  // Asks the stand-in to swap the names of records `a` and `b` in its table (the game
  // changing its table under the tool); true when it did.
  bool SwapNames(std::uint32_t a, std::uint32_t b) const;
  // Asks the stand-in to drop record `record` and move every later one down by one place
  // (standin::RecordHeldAfterDrop); true when it did.
  bool DropRecord(std::uint32_t record) const;
  // Asks the stand-in to move its structure and table to new memory and point the roster
  // pointer there, the old table left as it was; true when it did.
  bool MoveTable() const;

  // The test's own view of the stand-in's memory; nothing / empty / false on failure.
  std::optional<std::uint32_t> ReadDword(std::uint32_t address) const;
  std::vector<std::uint8_t> ReadBytes(std::uint32_t address, std::size_t count) const;
  bool WriteBytes(std::uint32_t address, const std::vector<std::uint8_t>& bytes) const;

  // Follows the game's pointer chain: the player-table base, or nothing.
  std::optional<std::uint32_t> PlayerTableBase() const;

 private:
  bool WaitReady();

  UniqueKernelHandle process_;
  UniqueKernelHandle ready_event_;
  DWORD id_ = 0;
  bool ready_ = false;
};

// A roster file in the test's temporary directory, deleted with this object.
class TemporaryFile {
 public:
  // Writes `bytes` to a new file; path() is empty when that failed.
  explicit TemporaryFile(const std::string& bytes);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::wstring& path() const { return path_; }

 private:
  std::wstring path_;
};

}  // namespace quorvane::test
