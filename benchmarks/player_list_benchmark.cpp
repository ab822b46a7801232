// Benchmark, not a test: FillPlayerList over the game link into a real list box, against
// the bare sequence of system calls of a fill that reads every value on its own (a process
// opening per read, the reads and the code-page conversions, with no list and no frame)
// and against the physical limit (fill / limit); FindPlayers; and
// copy, paste and play-as, beside the reads of their check that the selected item still
// shows its record. Runs the stand-in game with 1,500 and 20,000 players (or the counts
// given as arguments) and prints one table. Then the roster file: saving the list, opening a
// roster whose every record differs (from its file, as the tool opens one, and the writes alone
// from players in memory), the working set that opening the file adds at its peak, and the
// backup before a process's first write.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "benchmarks/sampling_profiler.h"
#include "game/game_attach.h"
#include "game/opened_game.h"
#include "players/player_clipboard.h"
#include "players/player_operations.h"
#include "players/player_record.h"
#include "tests/win32/support/standin_game.h"
#include "players/roster_file.h"
#include "program/game_link_access.h"
#include "program/live_player_boxes.h"
#include "program/roster_file_opening.h"
#include "program/whole_file.h"

using namespace quorvane;

namespace {

class FixedSearch : public players::SearchTextBox {
 public:
  explicit FixedSearch(std::string text) : text_(std::move(text)) {}
  std::string Content() override { return text_; }

 private:
  std::string text_;
};

// The game link, but every game process counts as not backed up yet: each write makes the
// backup again.
class BackUpEveryWrite : public GameLinkAccess {
 public:
  bool BackedUp(const game::GameProcess&) override { return false; }
};

// Roster bytes made and let go.
class BytesDropped : public players::RosterByteSink {
 public:
  bool Write(std::string_view bytes) override {
    count += bytes.size();
    return true;
  }
  std::size_t count = 0;
};

std::size_t WorkingSetBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters));
  return counters.WorkingSetSize;
}

// The highest working set seen while it lives, looked at about once a millisecond.
class WorkingSetWatch {
 public:
  WorkingSetWatch() : highest_(WorkingSetBytes()) {
    thread_ = ::CreateThread(nullptr, 0, &WorkingSetWatch::Watch, this, 0, nullptr);
  }
  ~WorkingSetWatch() { Stop(); }
  std::size_t Stop() {
    if (thread_ != nullptr) {
      stop_ = true;
      ::WaitForSingleObject(thread_, INFINITE);
      ::CloseHandle(thread_);
      thread_ = nullptr;
    }
    highest_ = std::max<std::size_t>(highest_, WorkingSetBytes());
    return highest_;
  }

 private:
  static DWORD WINAPI Watch(void* self) {
    auto* watch = static_cast<WorkingSetWatch*>(self);
    while (!watch->stop_) {
      watch->highest_ = std::max<std::size_t>(watch->highest_, WorkingSetBytes());
      ::Sleep(1);
    }
    return 0;
  }
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> highest_;
  HANDLE thread_ = nullptr;
};

double NowMs() {
  LARGE_INTEGER frequency, now;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

template <typename Work>
double MedianMs(int runs, Work work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const double start = NowMs();
    work();
    times.push_back(NowMs() - start);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

bool ReadFromGame(DWORD pid, uint32_t address, void* out, SIZE_T count) {
  HANDLE process = ::OpenProcess(0x1F0FFF, FALSE, pid);
  if (process == nullptr) return false;
  SIZE_T done = 0;
  const BOOL ok = ::ReadProcessMemory(process, reinterpret_cast<LPCVOID>(static_cast<uintptr_t>(address)), out, count, &done);
  ::CloseHandle(process);
  return ok && done == count;
}

std::string BareName(DWORD pid, uint32_t record, uint32_t element) {
  int32_t address = -1;
  if (!ReadFromGame(pid, players::RecordElementAddress(record, element), &address, sizeof(address))) address = -1;
  std::vector<uint8_t> bytes(players::kNameReadBytes);
  if (!ReadFromGame(pid, static_cast<uint32_t>(address), bytes.data(), bytes.size())) return std::string();
  size_t units = 0;
  while (units * 2 + 1 < bytes.size() && (bytes[units * 2] | bytes[units * 2 + 1]) != 0) ++units;
  if (units == 0) return std::string();
  const auto* wide = reinterpret_cast<const wchar_t*>(bytes.data());
  const int length = ::WideCharToMultiByte(936, 0, wide, static_cast<int>(units), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(length), '\0');
  ::WideCharToMultiByte(936, 0, wide, static_cast<int>(units), out.data(), length, nullptr, nullptr);
  return out;
}

// The fill's system calls alone: per record two pointer reads, two name reads and their
// conversions, up to the first record without names.
size_t BareSequence(DWORD pid, uint32_t table_base) {
  for (uint32_t index = 0;; ++index) {
    const uint32_t record = players::PlayerRecordAddress(table_base, 0x260, index);
    const std::string a = BareName(pid, record, players::kNameAElement);
    const std::string b = BareName(pid, record, players::kNameBElement);
    if (a.empty() && b.empty()) return index;
  }
}

// The physical limit: the whole table in one read, and all the names in one more read
// (the stand-in keeps them in one block after the table's pointers say where).
size_t OneReadOfEverything(DWORD pid, uint32_t table_base, size_t records) {
  std::vector<uint8_t> table(records * 0x260);
  if (!ReadFromGame(pid, table_base, table.data(), table.size())) return 0;
  uint32_t lowest = 0xFFFFFFFFu, highest = 0;
  for (size_t r = 0; r < records; ++r) {
    for (uint32_t element : {players::kNameAElement, players::kNameBElement}) {
      uint32_t address = 0;
      std::memcpy(&address, &table[r * 0x260 + element * 4], 4);
      lowest = std::min(lowest, address);
      highest = std::max(highest, address);
    }
  }
  std::vector<uint8_t> names(highest - lowest + players::kNameReadBytes);
  return ReadFromGame(pid, lowest, names.data(), names.size()) ? records : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
  if (counts.empty()) counts = {1500, 20000};
  std::printf("%-8s %10s %10s %7s %10s %9s %10s %11s %10s %10s %10s %10s %10s %10s %15s %15s %10s\n", "players",
              "fill ms", "bare ms", "ratio", "find ms", "find/fill", "limit ms", "bare/limit", "fill/limit", "copy ms",
              "paste ms", "play-as ms", "check ms", "before ms", "roster save ms", "roster open ms", "backup ms");
  std::printf("%-8s %15s %15s %18s %10s %15s\n", "", "open writes ms", "open peak MB", "roster file MB", "rest MB",
              "roster undo ms");
  for (int count : counts) {
    if (count <= 0) continue;
    test::StandinGame game = test::StandinGame::Start(L"--players " + std::to_wstring(count));
    if (!game.ready()) {
      std::printf("the stand-in did not start\n");
      return 1;
    }
    game::AttachToGame();
    HWND list = ::CreateWindowExA(0, "LISTBOX", "", LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_POPUP, 0, 0, 200, 300,
                                  nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    LivePlayerListBox box(list);
    FixedSearch search("1");
    GameLinkAccess access;
    players::PlayerState state;
    players::PlayerOperations operations(state, box, search, access);
    const int runs = count > 5000 ? 3 : 7;
    const double fill = MedianMs(runs, [&] { operations.FillPlayerList(); });
    // QUORVANE_PROFILE_FILL=<file>: twenty more fills, with samples of where they stood.
    if (const char* samples = std::getenv("QUORVANE_PROFILE_FILL")) {
      bench::SamplingProfiler profiler;
      for (int i = 0; i < 20; ++i) operations.FillPlayerList();
      profiler.Write(samples);
    }
    size_t bare_count = 0;
    const double bare = MedianMs(runs, [&] {
      bare_count = BareSequence(game.id(), static_cast<uint32_t>(game::Attachment.PlayerTableBase));
    });
    const double find = MedianMs(runs, [&] { operations.FindPlayers(); });
    const double limit = MedianMs(runs, [&] {
      OneReadOfEverything(game.id(), static_cast<uint32_t>(game::Attachment.PlayerTableBase), bare_count);
    });
    operations.FillPlayerList();
    ::SendMessageA(list, LB_SETCURSEL, 7, 0);
    operations.PlayerIndexOfItem();
    const double copy = MedianMs(runs, [&] { operations.CopyPlayer(); });
    ::SendMessageA(list, LB_SETCURSEL, 9, 0);
    operations.PlayerIndexOfItem();
    const double paste = MedianMs(runs, [&] { operations.PastePlayer(true); });
    const double play_as = MedianMs(runs, [&] { operations.PlayAsPlayer(true); });
    // What copy, paste and play-as each add for the check: the selected record's two names,
    // read and converted as the fill reads them.
    const uint32_t record = players::PlayerRecordAddress(static_cast<uint32_t>(game::Attachment.PlayerTableBase), 0x260, 9);
    const double check = MedianMs(runs, [&] {
      BareName(game.id(), record, players::kNameAElement);
      BareName(game.id(), record, players::kNameBElement);
    });
    // What paste adds to be taken back: the 148 values it overwrites, read first as paste
    // reads them (one opening, the runs of adjacent values in one transfer each).
    std::vector<game::GameValue> pasted;
    for (const uint8_t element : players::PastedElements()) pasted.push_back({players::RecordElementAddress(record, element), 4});
    const double before_image = MedianMs(runs, [&] { game::OpenGameSession(game.id())->ReadValues(pasted); });
    // Saving the list: every listed player read whole, checked and made a roster file's bytes.
    operations.FillPlayerList();
    const double roster_save = MedianMs(runs, [&] {
      BytesDropped dropped;
      players::RosterFileWriter writer(dropped);
      operations.ReadShownPlayers(writer);
      writer.Finish();
    });
    players::RosterPlayerCollector collector;
    operations.ReadShownPlayers(collector);
    const std::vector<players::RosterPlayer> saved = collector.players();
    // Opening a roster whose every record differs from the game's: two rosters taken in turn,
    // so that each run writes every player; from their files as the tool opens them, and the
    // writes alone from the players in memory.
    std::vector<players::RosterPlayer> changed = saved;
    for (players::RosterPlayer& player : changed) player.player.values[10] += 1;
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    const std::wstring files[2] = {std::wstring(folder) + L"bench-changed.qvr", std::wstring(folder) + L"bench-saved.qvr"};
    const std::string changed_bytes = players::EncodeRoster(changed).value_or("");
    const std::size_t roster_bytes = changed_bytes.size();
    WriteFileWhole(files[0], changed_bytes);
    WriteFileWhole(files[1], players::EncodeRoster(saved).value_or(""));
    std::size_t rest = WorkingSetBytes();
    std::size_t peak = rest;
    int turn = 0;
    const double roster_open = MedianMs(runs, [&] {
      const std::size_t before = WorkingSetBytes();
      WorkingSetWatch watch;
      OpenRosterFromFile(files[turn++ % 2], operations, true, nullptr);
      const std::size_t highest = watch.Stop();
      if (highest - before > peak - rest) {
        rest = before;
        peak = highest;
      }
    });
    const double roster_writes =
        MedianMs(runs, [&] { operations.OpenRoster(turn++ % 2 == 0 ? changed : saved, true); });
    // Taking such an open back and applying it again, in turn.
    int step = 0;
    const double roster_undo = MedianMs(runs, [&] {
      if (step++ % 2 == 0) {
        operations.UndoLastWrite();
      } else {
        operations.RedoLastWrite();
      }
    });
    for (const std::wstring& file : files) ::DeleteFileW(file.c_str());
    // The backup before a process's first write: a paste that makes one, less a paste.
    BackUpEveryWrite backing_up;
    players::PlayerOperations backing_up_operations(state, box, search, backing_up);
    ::SendMessageA(list, LB_SETCURSEL, 9, 0);
    backing_up_operations.PlayerIndexOfItem();
    backing_up_operations.CopyPlayer();
    const double backup = MedianMs(runs, [&] { backing_up_operations.PastePlayer(true); }) - paste;
    std::printf("%-8d %10.1f %10.1f %7.2f %10.1f %9.2f %10.2f %11.0f %10.1f %10.1f %10.1f %10.1f %10.1f %10.1f %15.1f %15.1f %10.1f   (%zu records)\n",
                count, fill, bare, fill / bare, find, find / fill, limit, bare / limit, fill / limit, copy, paste,
                play_as, check, before_image, roster_save, roster_open, backup, bare_count);
    std::printf("%-8s %15.1f %15.1f %18.1f %10.1f %15.1f\n", "", roster_writes, static_cast<double>(peak - rest) / (1 << 20),
                static_cast<double>(roster_bytes) / (1 << 20), static_cast<double>(rest) / (1 << 20), roster_undo);
    ::DestroyWindow(list);
  }
  return 0;
}
