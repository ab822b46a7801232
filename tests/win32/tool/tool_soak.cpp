// A soak run, outside the test suite: Quorvane stays up while the stand-in game exits and
// comes back N times (default 100). While the game is away the tool's timer keeps trying
// to attach, and paste and play-as are clicked; each time the game is back the list is
// refreshed and must hold the roster again, and the game's table must be as it started.
// Prints one line per round and a summary; exits 0 when every round passed.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/win32/support/standin_game.h"
#include "tests/win32/tool/tool_session.h"

using namespace quorvane::test;

namespace {

constexpr int kPlayers = 30;
constexpr uint32_t kTableBytes = kPlayers * 0x260;
constexpr uint32_t kCareerSlot = 0x0507EB38;

struct Snapshot {
  std::vector<uint8_t> table;
  std::vector<uint8_t> career;
  bool operator==(const Snapshot& o) const { return table == o.table && career == o.career; }
};

Snapshot Take(const StandinGame& game) {
  const auto base = game.PlayerTableBase();
  return {base ? game.ReadBytes(*base, kTableBytes) : std::vector<uint8_t>{}, game.ReadBytes(kCareerSlot, 4)};
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
  const std::wstring options = L"--players " + std::to_wstring(kPlayers);
  StandinGame game = StandinGame::Start(options);
  if (!game.ready()) {
    std::printf("soak: the stand-in did not start\n");
    return 1;
  }
  ToolSession tool = ToolSession::Start();
  if (tool.main() == nullptr || !tool.WaitForListCount(kPlayers, 20000)) {
    std::printf("soak: the tool did not start or fill its list\n");
    return 1;
  }
  const Snapshot fresh = Take(game);
  int passed = 0;
  for (int round = 1; round <= rounds; ++round) {
    bool ok = game.RequestExit();
    ::Sleep(600);  // timer ticks while the game is away
    tool.Click(tool.Control(kPasteButton));
    tool.Click(tool.Control(kPlayAsButton));
    tool.Click(tool.Control(kRefreshButton));
    ok = ok && tool.WaitForListCount(0, 5000);
    game = StandinGame::Start(options);
    ok = ok && game.ready();
    ::Sleep(600);  // the next ticks attach again
    tool.Click(tool.Control(kRefreshButton));
    ok = ok && tool.WaitForListCount(kPlayers, 10000);
    ok = ok && Take(game) == fresh;
    ok = ok && !tool.process().WaitForExit(0);
    passed += ok ? 1 : 0;
    std::printf("round %d: %s\n", round, ok ? "ok" : "FAILED");
    std::fflush(stdout);
    if (!ok && tool.process().WaitForExit(0)) break;
  }
  std::printf("soak: %d of %d rounds passed; the tool %s\n", passed, rounds,
              tool.process().WaitForExit(0) ? "ended" : "stayed up");
  return passed == rounds ? 0 : 1;
}
