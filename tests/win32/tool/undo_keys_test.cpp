// Ctrl+Z and Ctrl+Y against the stand-in, pressed as real keys: every paste and play-as can be
// taken back and applied again exactly, never in another game or onto another player, and
// the keys do nothing while the search box has the focus (which takes them itself) or the
// help window is open, nor with Alt held.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "standin/roster.h"
#include "tests/win32/support/real_input.h"
#include "tests/win32/support/standin_game.h"
#include "tests/win32/support/wine_pace.h"
#include "tests/win32/tool/game_table_view.h"
#include "tests/win32/tool/tool_fixture.h"
#include "tests/win32/tool/tool_session.h"

namespace quorvane::test {
namespace {

constexpr uint32_t kPlayers = 40;

// The whole table and the career slot, as the test reads them from the stand-in.
struct GameState {
  std::vector<std::vector<uint32_t>> table;
  std::vector<uint8_t> slot;
  bool operator==(const GameState& other) const { return table == other.table && slot == other.slot; }
};

class UndoKeys : public ToolAgainstStandin {
 protected:
  void SetUp() override {
    QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
    StartListed(L"--players 40", kPlayers);
  }
  GameState Read() const { return {TableDwords(game_, kPlayers), game_.ReadBytes(kCareerSlot, 2)}; }
  bool WaitForState(const GameState& expected) const {
    return WaitUntil(PatientWait(10000), [&] { return Read() == expected; });
  }
  void Select(int index) { ASSERT_TRUE(tool_.SelectListItem(index)) << "item " << index; }
  // Pastes record 3, then record 4, onto record 11; the game's state after each paste.
  std::pair<GameState, GameState> PasteTwiceOntoRecord11() {
    const GameState before = Read();
    Copy(3);
    Paste(11, before.table[3]);
    Copy(4);
    Paste(11, before.table[4]);
    GameState after_first = before;
    after_first.table[11] = PastedRecord(before.table[3], before.table[11]);
    return {after_first, Read()};
  }
  void Copy(int record) {
    Select(record);
    tool_.Click(tool_.Control(kCopyButton));
  }
  // Pastes onto `record` and waits until the record holds `source`'s values.
  void Paste(int record, const std::vector<uint32_t>& source) {
    const std::vector<uint32_t> expected = PastedRecord(source, RecordDwords(game_, record));
    Select(record);
    tool_.Click(tool_.Control(kPasteButton));
    ASSERT_TRUE(WaitUntil(PatientWait(10000), [&] { return RecordDwords(game_, record) == expected; }))
        << "paste onto " << record;
  }
  void PlayAs(int record) {
    Select(record);
    tool_.Click(tool_.Control(kPlayAsButton));
    ASSERT_TRUE(WaitUntil(PatientWait(10000), [&] {
      return game_.ReadBytes(kCareerSlot, 2) == std::vector<uint8_t>{static_cast<uint8_t>(record), 0};
    }));
  }
  // Brings the tool's main window forward as it was, without a click.
  void Activate() {
    ::SetForegroundWindow(tool_.main());
    ASSERT_TRUE(WaitUntil(PatientWait(3000), [&] { return ::GetForegroundWindow() == tool_.main(); }));
  }
  // Ctrl+Z or Ctrl+Y in the main window, its list focused.
  void PressInMain(WORD key, int presses = 1) {
    tool_.Click(tool_.Control(kPlayerList));  // activates the window and focuses the list
    PressKeyWith({VK_CONTROL}, key, presses);
  }
  // The search box's text; WM_GETTEXT itself, since GetWindowText does not ask a window of
  // another process.
  std::wstring SearchText() const {
    wchar_t text[256] = {};
    ::SendMessageW(tool_.Control(kSearchBox), WM_GETTEXT, 255, reinterpret_cast<LPARAM>(text));
    return text;
  }

};

TEST_F(UndoKeys, ThreeUndosGiveBackTheGameExactlyAndThreeRedosTheStateAfterTheLastWrite) {
  const GameState before = Read();
  Copy(3);
  Paste(11, before.table[3]);
  PlayAs(30);
  Copy(5);
  Paste(12, before.table[5]);
  const GameState after = Read();

  // The states in between, from the writes themselves.
  GameState after_first = before;
  after_first.table[11] = PastedRecord(before.table[3], before.table[11]);
  GameState after_second = after_first;
  after_second.slot = {30, 0};
  const int career_before = before.slot[0] | before.slot[1] << 8;
  struct Step {
    WORD key;
    const GameState* state;
    int selected;  // the item the tool selects afterwards
  };
  const Step steps[] = {{'Z', &after_second, 12}, {'Z', &after_first, career_before}, {'Z', &before, 11},
                        {'Y', &after_first, 11},  {'Y', &after_second, 30},           {'Y', &after, 12}};
  for (const Step& step : steps) {
    SCOPED_TRACE(&step - steps);
    PressKeyWith({VK_CONTROL}, step.key);
    ASSERT_TRUE(WaitForState(*step.state)) << (step.key == 'Z' ? "undo" : "redo");
    if (step.selected < static_cast<int>(kPlayers)) {
      EXPECT_TRUE(WaitUntil(PatientWait(5000), [&] { return tool_.ListSelection() == step.selected; }));
    }
  }
}

TEST_F(UndoKeys, AHeldKeyActsOnceAndCtrlShiftZRedoes) {
  const auto [after_first, after] = PasteTwiceOntoRecord11();

  PressInMain('Z', 4);  // down, three repeats, up
  ASSERT_TRUE(WaitForState(after_first));
  // Redo proves every earlier press was handled; with the repeats acted on it would fail.
  PressKeyWith({VK_CONTROL, VK_SHIFT}, 'Z');
  EXPECT_TRUE(WaitForState(after));
}

TEST_F(UndoKeys, TheKeysDoNothingInTheSearchBoxWithAltHeldOrWhileTheHelpWindowIsOpen) {
  const auto [after_first, after] = PasteTwiceOntoRecord11();
  ASSERT_FALSE(after_first == after);

  tool_.Click(tool_.Control(kSearchBox));
  ASSERT_TRUE(WaitUntil(PatientWait(5000), [&] {
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    return ::GetGUIThreadInfo(::GetWindowThreadProcessId(tool_.main(), nullptr), &info) &&
           info.hwndFocus == tool_.Control(kSearchBox);
  }));
  // In the search box Ctrl+Z belongs to the box: it takes back what was typed there.
  const std::wstring typed_over = SearchText();
  tool_.Type(L"Ba");
  ASSERT_TRUE(WaitUntil(PatientWait(5000), [&] { return SearchText() == typed_over + L"Ba"; }));
  PressKeyWith({VK_CONTROL}, 'Z');
  EXPECT_TRUE(WaitUntil(PatientWait(5000), [&] { return SearchText() == typed_over; }))
      << "Ctrl+Z did not reach the search box";
  HWND help = tool_.OpenHelp();
  ASSERT_NE(help, nullptr);
  PressKeyWith({VK_CONTROL}, 'Z');
  ASSERT_TRUE(tool_.CloseHelp(help));
  tool_.Click(tool_.Control(kPlayerList));
  PressKeyWith({VK_CONTROL, VK_MENU}, 'Z');

  // One press in the list now: had any earlier press acted, this would take the table back
  // further than the first paste. Once a later click has been handled, so has every press.
  PressInMain('Z');
  ASSERT_TRUE(WaitForState(after_first));
  ASSERT_TRUE(tool_.EarlierInputHandled());
  EXPECT_EQ(Read(), after_first) << "an earlier press acted";
}

TEST_F(UndoKeys, ATickThatMissesTheGameWindowLeavesEveryWriteToBeTakenBack) {
  const GameState before = Read();
  Copy(3);
  Paste(11, before.table[3]);
  // The game's window goes out of sight for a moment: the next tick finds no game window,
  // though the game is the same process as ever.
  const std::vector<HWND> windows = game_.Windows();
  ASSERT_FALSE(windows.empty());
  ::ShowWindow(windows.front(), SW_HIDE);
  ASSERT_TRUE(WaitUntil(PatientWait(5000), [&] { return !::IsWindowVisible(windows.front()); }));
  ASSERT_TRUE(TickNow()) << "the tool did not take its timer's tick";
  Activate();
  PressKeyWith({VK_CONTROL}, 'Z');
  EXPECT_TRUE(WaitForState(before)) << "the missed tick made the paste another game's";
  EXPECT_TRUE(WaitUntil(PatientWait(5000), [&] { return tool_.ListSelection() == 11; }));
}

TEST_F(UndoKeys, PlayAsUndoneAfterTheGameMovedItsRecordsWritesNothingAndRefillsTheList) {
  const standin::Roster roster = standin::GenerateRoster(kPlayers);
  // The slot names 33; play as 30; then the game drops record 31 and moves the later
  // records down, so that 33 names the player who was 34.
  ASSERT_TRUE(game_.WriteBytes(kCareerSlot, {33, 0}));
  PlayAs(30);
  ASSERT_TRUE(game_.DropRecord(31));
  const GameState moved = Read();
  PressKeyWith({VK_CONTROL}, 'Z');
  EXPECT_TRUE(WaitUntil(PatientWait(10000), [&] {
    const std::vector<std::wstring> items = tool_.ListItems();
    return items.size() == kPlayers - 1 && items[33] == ExpectedItemAfterDrop(roster, 33, 31);
  })) << "the list was not refilled";
  EXPECT_EQ(tool_.ListSelection(), -1);
  ASSERT_TRUE(tool_.EarlierInputHandled());
  EXPECT_EQ(Read(), moved) << "the undo wrote into the game";
}

TEST_F(UndoKeys, ARedoAfterTheGameChangedAPastedElementWritesNothingAndRefillsTheList) {
  const GameState before = Read();
  Copy(3);
  Paste(11, before.table[3]);
  PressKeyWith({VK_CONTROL}, 'Z');
  ASSERT_TRUE(WaitForState(before));
  ASSERT_TRUE(WaitUntil(PatientWait(5000), [&] { return tool_.ListSelection() == 11; }));
  ASSERT_TRUE(game_.WriteBytes(*game_.PlayerTableBase() + 11 * kRecordBytes + 0x100, {1, 2, 3, 4}));
  const GameState changed = Read();
  PressKeyWith({VK_CONTROL}, 'Y');
  EXPECT_TRUE(WaitUntil(PatientWait(10000), [&] { return tool_.ListSelection() == -1; }))
      << "the list was not refilled";
  ASSERT_TRUE(tool_.EarlierInputHandled());
  EXPECT_EQ(Read(), changed) << "the redo wrote into the game";
}

TEST_F(UndoKeys, AnUndoThatNoLongerFitsTheGameWritesNothingAndRefillsTheList) {
  struct Case {
    const char* change;
    std::function<void(StandinGame&)> make;
  };
  const Case cases[] = {
      {"the stand-in changed one pasted element to a third value",
       [](StandinGame& g) {
         ASSERT_TRUE(g.WriteBytes(g.PlayerTableBase().value_or(0) + 11 * kRecordBytes + 0x100, {1, 2, 3, 4}));
       }},
      {"the stand-in swapped the record's names", [](StandinGame& g) { ASSERT_TRUE(g.SwapNames(11, 20)); }},
      {"the game exited and started again with the pasted values in place",
       [](StandinGame& g) {
         const std::vector<uint32_t> pasted = RecordDwords(g, 11);
         ASSERT_TRUE(g.Restart());
         std::vector<uint8_t> bytes;
         for (uint32_t e = 2; e < kRecordDwords; ++e) {
           for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<uint8_t>(pasted[e] >> (8 * b)));
         }
         ASSERT_TRUE(g.WriteBytes(g.PlayerTableBase().value_or(0) + 11 * kRecordBytes + 8, bytes));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    if (&c != &cases[0]) {
      TearDown();
      game_.Terminate();  // a stand-in left running would be another game for the tool to find
      SetUp();
    }
    const GameState before = Read();
    Copy(3);
    Paste(11, before.table[3]);
    c.make(game_);
    const GameState changed = Read();
    ASSERT_EQ(tool_.ListSelection(), 11);
    Activate();  // a restarted stand-in takes the foreground
    PressKeyWith({VK_CONTROL}, 'Z');
    EXPECT_TRUE(WaitUntil(PatientWait(10000), [&] { return tool_.ListSelection() == -1; }))
        << "the list was not refilled";
    ASSERT_TRUE(tool_.EarlierInputHandled());
    EXPECT_EQ(Read(), changed) << "the undo wrote into the game";
  }
}

}  // namespace
}  // namespace quorvane::test
