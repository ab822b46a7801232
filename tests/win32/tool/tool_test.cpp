// Quorvane end to end under Wine: the real exe against the stand-in game, driven by real
// clicks and keys, with effects checked in the stand-in's memory.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "players/player_item_text.h"
#include "standin/roster.h"
#include "tests/win32/support/paused_process.h"
#include "tests/win32/support/real_input.h"
#include "tests/win32/support/standin_game.h"
#include "tests/win32/support/wine_pace.h"
#include "tests/win32/tool/game_table_view.h"
#include "tests/win32/tool/tool_fixture.h"
#include "tests/win32/tool/tool_session.h"

namespace quorvane::test {
namespace {

using standin::GenerateRoster;
using standin::Roster;
using standin::TerminatorIndex;

class Tool : public ToolAgainstStandin {
 protected:
  // Waits for the list to hold the stand-in's `count` players where the tool can read the
  // game's memory; where it cannot (no way to reach it here), the list stays empty and the
  // case goes on with it.
  void WaitForRosterWhereReadable(size_t count) {
    if (!CrossProcessMemoryReachable()) return;
    ASSERT_TRUE(tool_.WaitForListCount(count, 20000)) << tool_.ListItems().size();
  }
  void Select(int index) { ASSERT_TRUE(tool_.SelectListItem(index)) << "item " << index; }
  // Clicks refresh until the list holds `count` items: the timer attaches a game at its next
  // tick, which a refresh before it does not wait for.
  bool RefreshUntilListed(size_t count) {
    return RepeatUntil(
        10000, 1000, [&] { tool_.Click(tool_.Control(kRefreshButton)); },
        [&] { return tool_.ListItems().size() == count; });
  }

};

TEST_F(Tool, StartUpFillsTheListInTableOrderUpToTheFirstNamelessRecordAndSelectsTheFirst) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  StartBoth(L"--players 1005");
  const Roster roster = GenerateRoster(1005);
  ASSERT_TRUE(tool_.WaitForListCount(TerminatorIndex(roster), 20000)) << tool_.ListItems().size();
  const std::vector<std::wstring> items = tool_.ListItems();
  // Separators change at 9/10, 99/100 and 999/1000; the special records lead the roster.
  for (uint32_t index : {0u, 1u, 6u, 9u, 10u, 99u, 100u, 999u, 1000u, 1004u}) {
    EXPECT_EQ(items[index], ExpectedItem(roster, index)) << index;
  }
  EXPECT_EQ(tool_.ListSelection(), 0);
}

TEST_F(Tool, TheMainWindowIsCentredAt677By368WithEveryComponentAsAChildWindow) {
  tool_ = ToolSession::Start();
  ASSERT_NE(tool_.main(), nullptr) << "the main window did not appear";
  RECT rect;
  ::GetWindowRect(tool_.main(), &rect);
  // 338 pixels high, and 30 more for the status line.
  EXPECT_EQ(rect.right - rect.left, 677);
  EXPECT_EQ(rect.bottom - rect.top, 368);
  EXPECT_EQ(rect.left, (::GetSystemMetrics(SM_CXSCREEN) - 677) / 2);
  EXPECT_EQ(rect.top, (::GetSystemMetrics(SM_CYSCREEN) - 368) / 2);
  for (int id = 100; id <= 210; id += 10) {
    HWND child = tool_.Control(id);
    EXPECT_NE(child, nullptr) << "no component with control id " << id;
    if (id == kTimer) continue;
    EXPECT_TRUE(::IsWindowVisible(child)) << id;
  }
  EXPECT_FALSE(::IsWindowVisible(tool_.Control(kTimer))) << "the timer shows a window";
}

TEST_F(Tool, CopyThenPasteChangesExactlyTheTargetsPastedDwordsAlsoInAFilteredList) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  StartBoth(L"--players 40");
  ASSERT_TRUE(tool_.WaitForListCount(40, 20000));
  const auto before = TableDwords(game_, 40);

  // A paste before any copy writes nothing.
  Select(20);
  tool_.Click(tool_.Control(kPasteButton));
  ASSERT_TRUE(tool_.EarlierInputHandled());
  EXPECT_EQ(TableDwords(game_, 40), before) << "a paste without a copy wrote into the game";

  Select(12);
  tool_.Click(tool_.Control(kCopyButton));
  // Narrow the list to items holding "3": record 30 is then the 2nd... find its row.
  tool_.Click(tool_.Control(kSearchBox));
  tool_.Type(L"30");
  tool_.Click(tool_.Control(kFindButton));
  ASSERT_TRUE(tool_.WaitForListCount(1, 10000)) << "the find did not narrow the list to record 30";
  Select(0);
  tool_.Click(tool_.Control(kPasteButton));
  // The paste writes element by element; wait for the whole record before comparing.
  const auto expected = PastedRecord(before[12], before[30]);
  EXPECT_TRUE(WaitUntil(5000, [&] { return RecordDwords(game_, 30) == expected; }));

  const auto after = TableDwords(game_, 40);
  for (uint32_t r = 0; r < 40; ++r) {
    if (r == 30) continue;
    EXPECT_EQ(after[r], before[r]) << "record " << r << " changed";
  }
  for (uint32_t e = 0; e < kRecordDwords; ++e) EXPECT_EQ(after[30][e], expected[e]) << "element " << e;
}

TEST_F(Tool, PlayAsWritesTheTwoLowBytesOfTheIndexAndNothingAfterThem) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  StartBoth(L"--players 320");
  ASSERT_TRUE(tool_.WaitForListCount(320, 20000));
  const std::vector<uint8_t> before = game_.ReadBytes(kCareerSlot, 8);
  ASSERT_EQ(before.size(), 8u);
  Select(300);
  tool_.Click(tool_.Control(kPlayAsButton));
  ASSERT_TRUE(WaitUntil(5000, [&] { return game_.ReadBytes(kCareerSlot, 2) == std::vector<uint8_t>{0x2C, 0x01}; }));
  const std::vector<uint8_t> after = game_.ReadBytes(kCareerSlot, 8);
  EXPECT_EQ(std::vector<uint8_t>(after.begin() + 2, after.end()), std::vector<uint8_t>(before.begin() + 2, before.end()));
}

TEST_F(Tool, PasteAndPlayAsWriteNothingWhileTheGamesWindowIsHiddenThoughItsProcessLives) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  StartBoth(L"--players 20");
  ASSERT_TRUE(tool_.WaitForListCount(20, 20000));
  Select(12);
  tool_.Click(tool_.Control(kCopyButton));
  Select(7);
  const auto before = TableDwords(game_, 20);
  const std::vector<uint8_t> slot_before = game_.ReadBytes(kCareerSlot, 2);
  ASSERT_EQ(slot_before.size(), 2u);
  ASSERT_NE(slot_before, (std::vector<uint8_t>{7, 0})) << "play-as on record 7 would change nothing";

  const std::vector<HWND> windows = game_.Windows();
  ASSERT_EQ(windows.size(), 1u);
  ::ShowWindow(windows[0], SW_HIDE);
  ASSERT_TRUE(WaitUntil(5000, [&] { return !::IsWindowVisible(windows[0]); }));
  ASSERT_TRUE(TickNow()) << "the tool did not take its timer's tick";  // it finds no game window
  tool_.Click(tool_.Control(kPasteButton));
  tool_.Click(tool_.Control(kPlayAsButton));
  ASSERT_TRUE(tool_.EarlierInputHandled());
  ASSERT_EQ(TableDwords(game_, 20), before) << "a paste wrote while the game's window was hidden";
  ASSERT_EQ(game_.ReadBytes(kCareerSlot, 2), slot_before) << "play-as wrote while the game's window was hidden";

  // Shown again, the same clicks write: the copy was complete and the clicks reach the buttons.
  ::ShowWindow(windows[0], SW_SHOWNOACTIVATE);
  ASSERT_TRUE(WaitUntil(5000, [&] { return ::IsWindowVisible(windows[0]) != FALSE; }));
  // Until the timer's next tick finds the window again the clicks write nothing: again then.
  EXPECT_TRUE(RepeatUntil(
      10000, 1000,
      [&] {
        tool_.Click(tool_.Control(kPasteButton));
        tool_.Click(tool_.Control(kPlayAsButton));
      },
      [&] {
        return RecordDwords(game_, 7) != before[7] && game_.ReadBytes(kCareerSlot, 2) == std::vector<uint8_t>{7, 0};
      }))
      << "paste and play-as wrote nothing with the game's window shown";
}

TEST_F(Tool, FindKeepsTheItemsHoldingTheTextAndAFindAfterAFindStartsAfresh) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  StartBoth(L"--players 25");
  ASSERT_TRUE(tool_.WaitForListCount(25, 20000));
  const std::vector<std::wstring> all = tool_.ListItems();
  const auto holding = [](const std::vector<std::wstring>& items, wchar_t c) {
    std::vector<std::wstring> kept;
    for (const std::wstring& item : items) {
      if (item.find(c) != std::wstring::npos) kept.push_back(item);
    }
    return kept;
  };
  const std::vector<std::wstring> with_one = holding(all, L'1');
  const std::vector<std::wstring> with_two = holding(all, L'2');
  // A second find that narrowed the first one's list would give the items holding both.
  ASSERT_NE(holding(with_one, L'2'), with_two);
  tool_.Click(tool_.Control(kSearchBox));
  tool_.Type(L"1");
  tool_.Click(tool_.Control(kFindButton));
  EXPECT_TRUE(WaitUntil(10000, [&] { return tool_.ListItems() == with_one; }))
      << "found " << tool_.ListItems().size() << " items for 1, expected " << with_one.size();
  tool_.Click(tool_.Control(kSearchBox));
  tool_.PressKey(VK_END);
  tool_.PressKey(VK_BACK);
  tool_.Type(L"2");
  tool_.Click(tool_.Control(kFindButton));
  EXPECT_TRUE(WaitUntil(10000, [&] { return tool_.ListItems() == with_two; }))
      << "found " << tool_.ListItems().size() << " items for 2, expected " << with_two.size();
}

TEST_F(Tool, TheHelpWindowIsModalAndEscClosesOnlyItThenEscOnTheMainWindowEndsWithZero) {
  StartBoth(L"--players 10");
  WaitForRosterWhereReadable(10);
  tool_.Click(tool_.Control(kHelpButton));
  HWND help = WaitForProcessWindow(tool_.process().id(), L"说明", 10000);
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(WaitUntil(5000, [&] { return !::IsWindowEnabled(tool_.main()); }))
      << "the main window takes input while help is open";
  // A click on the main window's refresh button does nothing while help is open. The help
  // window opens over the main window at the same place and size: moved below it, so that
  // the click lands on the main window and not on the help window's own components.
  RECT main_rect;
  ::GetWindowRect(tool_.main(), &main_rect);
  ASSERT_TRUE(::SetWindowPos(help, nullptr, main_rect.left, main_rect.bottom, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
  RECT refresh;
  ::GetWindowRect(tool_.Control(kRefreshButton), &refresh);
  const POINT on_refresh{(refresh.left + refresh.right) / 2, (refresh.top + refresh.bottom) / 2};
  ASSERT_TRUE(WaitUntil(5000, [&] {
    RECT help_rect;
    return ::GetWindowRect(help, &help_rect) && !::PtInRect(&help_rect, on_refresh);
  })) << "the help window still covers the refresh button";
  ::SendMessageW(tool_.Control(kPlayerList), LB_RESETCONTENT, 0, 0);
  ClickAtScreen(on_refresh);

  ::SetForegroundWindow(help);
  WaitUntil(3000, [&] { return ::GetForegroundWindow() == help; });
  tool_.PressKey(VK_ESCAPE);
  ASSERT_TRUE(WaitUntil(5000, [&] { return !::IsWindow(help); })) << "Esc did not close the help window";
  // The tool takes input in the order it came: with the Esc handled, so is the click.
  EXPECT_TRUE(tool_.ListItems().empty()) << "the refresh button answered while help was open";
  EXPECT_TRUE(::IsWindowEnabled(tool_.main()));
  EXPECT_FALSE(tool_.process().WaitForExit(500)) << "closing help ended the tool";

  ::SetForegroundWindow(tool_.main());
  WaitUntil(3000, [&] { return ::GetForegroundWindow() == tool_.main(); });
  tool_.PressKey(VK_ESCAPE);
  ASSERT_TRUE(tool_.process().WaitForExit(10000));
  EXPECT_EQ(tool_.process().ExitCode(), 0u);
}

TEST_F(Tool, AGameStartedLaterIsAttachedButTheListFillsOnlyOnRefresh) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  tool_ = ToolSession::Start();
  ASSERT_NE(tool_.main(), nullptr);
  game_ = StandinGame::Start(L"--players 12");
  ASSERT_TRUE(game_.ready());
  // A tick attaches the game; the list still waits for a refresh.
  ASSERT_TRUE(TickNow()) << "the tool did not take its timer's tick";
  EXPECT_TRUE(tool_.ListItems().empty()) << "the list filled without a refresh";
  tool_.Click(tool_.Control(kRefreshButton));
  EXPECT_TRUE(tool_.WaitForListCount(12, 10000));
}

TEST_F(Tool, ARefreshRefillsTheListWithNoItemSelected) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  StartBoth(L"--players 8");
  ASSERT_TRUE(tool_.WaitForListCount(8, 20000));
  ASSERT_EQ(tool_.ListSelection(), 0) << "start-up selects the first item";
  tool_.Click(tool_.Control(kRefreshButton));
  ASSERT_TRUE(tool_.EarlierInputHandled());
  EXPECT_EQ(tool_.ListSelection(), -1) << "the refresh left an item selected";
  EXPECT_EQ(tool_.ListItems().size(), 8u);
}

TEST_F(Tool, ARefreshDoesNotAttachAGameThatTheTimerHasNotFoundYet) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  tool_ = ToolSession::Start();
  ASSERT_NE(tool_.main(), nullptr);
  {
    // Held still, the tool takes no timer tick between the game's start and the refresh click;
    // when it goes on it handles the click first, because a thread's queue hands out input
    // before timer ticks. So the refresh runs before any attach could have found the game.
    PausedProcess paused(tool_.process().id());
    ASSERT_TRUE(paused.paused());
    game_ = StandinGame::Start(L"--players 12");
    ASSERT_TRUE(game_.ready());
    // Straight at the button: a held tool cannot take the foreground that Click waits for.
    RECT refresh;
    ::GetWindowRect(tool_.Control(kRefreshButton), &refresh);
    ClickAtScreen(POINT{(refresh.left + refresh.right) / 2, (refresh.top + refresh.bottom) / 2});
  }
  ASSERT_TRUE(tool_.EarlierInputHandled());
  ASSERT_TRUE(tool_.ListItems().empty()) << "the refresh attached to the game";
  // The timer attaches the game; a refresh after that lists its players.
  EXPECT_TRUE(RefreshUntilListed(12)) << "the game was never listed; items: " << tool_.ListItems().size();
}

TEST_F(Tool, TheToolStaysUpWhileTheGameExitsAndRestartsAndAttachesAgain) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  StartBoth(L"--players 15");
  ASSERT_TRUE(tool_.WaitForListCount(15, 20000));
  ASSERT_TRUE(game_.RequestExit());
  // Ticks while the game is away, each handled before the next step.
  for (int tick = 0; tick < 2; ++tick) ASSERT_TRUE(TickNow()) << "the tool did not take tick " << tick;
  tool_.Click(tool_.Control(kRefreshButton));
  ASSERT_TRUE(tool_.WaitForListCount(0, 5000)) << "a refresh without the game left items";
  EXPECT_FALSE(tool_.process().WaitForExit(0));
  game_ = StandinGame::Start(L"--players 9");
  ASSERT_TRUE(game_.ready());
  EXPECT_TRUE(RefreshUntilListed(9)) << "the tool did not attach to the new game";
}

// The author's pages open through "iexplore.exe"; the test puts a recorder
// in that program's places in its Wine prefix and puts the originals back afterwards.
class RecorderInPlaceOfBrowser {
 public:
  RecorderInPlaceOfBrowser() {
    wchar_t system[MAX_PATH] = {};
    ::GetSystemDirectoryW(system, MAX_PATH);
    wchar_t programs[MAX_PATH] = {};
    ::GetEnvironmentVariableW(L"ProgramFiles", programs, MAX_PATH);
    const std::wstring places[] = {std::wstring(system) + L"\\iexplore.exe",
                                   std::wstring(programs) + L"\\Internet Explorer\\iexplore.exe"};
    for (const std::wstring& place : places) {
      const std::wstring saved = place + L".quorvane-saved";
      if (!::CopyFileW(place.c_str(), saved.c_str(), FALSE)) continue;
      if (::CopyFileW((ExecutableDirectory() + L"link_recorder.exe").c_str(), place.c_str(), FALSE)) {
        replaced_.push_back(place);
      }
    }
    ::DeleteFileW(Log().c_str());
    // Wine runs its own iexplore.exe unless told to load the file in its place.
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\DllOverrides", 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                          &overrides_, nullptr) == ERROR_SUCCESS) {
      const wchar_t native[] = L"native";
      ::RegSetValueExW(overrides_, L"iexplore.exe", 0, REG_SZ, reinterpret_cast<const BYTE*>(native), sizeof(native));
    }
  }
  ~RecorderInPlaceOfBrowser() {
    if (overrides_ != nullptr) {
      ::RegDeleteValueW(overrides_, L"iexplore.exe");
      ::RegCloseKey(overrides_);
    }
    for (const std::wstring& place : replaced_) {
      const std::wstring saved = place + L".quorvane-saved";
      ::CopyFileW(saved.c_str(), place.c_str(), FALSE);
      ::DeleteFileW(saved.c_str());
    }
  }
  bool ready() const { return !replaced_.empty(); }
  static std::wstring Log() { return TempFilePath(L"quorvane_link_recorder.txt"); }
  static std::wstring Recorded() {
    std::wstring text;
    if (std::FILE* f = ::_wfopen(Log().c_str(), L"rb")) {
      wchar_t buffer[512] = {};
      text.assign(buffer, std::fread(buffer, sizeof(wchar_t), 511, f));
      std::fclose(f);
    }
    return text;
  }
  // Clears the record, runs `click` and returns what the browser was then started with ("" when
  // it was not started in time).
  template <typename Click>
  static std::wstring TargetAfter(Click click) {
    ::DeleteFileW(Log().c_str());
    click();
    WaitUntil(10000, [] { return !Recorded().empty(); });
    return Recorded();
  }

 private:
  std::vector<std::wstring> replaced_;
  HKEY overrides_ = nullptr;
};

TEST_F(Tool, AClickOnThePhotographOpensTheBlogPageThroughTheBrowser) {
  RecorderInPlaceOfBrowser recorder;
  ASSERT_TRUE(recorder.ready());
  StartBoth(L"--players 5");
  WaitForRosterWhereReadable(5);
  const std::vector<std::wstring> items = tool_.ListItems();
  const std::wstring target = RecorderInPlaceOfBrowser::TargetAfter([&] { tool_.Click(tool_.Control(kPhoto)); });
  EXPECT_NE(target.find(L"https://www.example.com/brindt/blog/default.html"), std::wstring::npos)
      << "the browser was started with: " << target;
  EXPECT_EQ(tool_.ListItems(), items) << "the click changed the tool's state";
}

TEST_F(Tool, InTheHelpWindowTheAuthorsNameOpensTheForumPageAndThePhotographTheBlogPage) {
  RecorderInPlaceOfBrowser recorder;
  ASSERT_TRUE(recorder.ready());
  tool_ = ToolSession::Start();
  ASSERT_NE(tool_.main(), nullptr) << "the main window did not appear";
  const HWND help = tool_.OpenHelp();
  ASSERT_NE(help, nullptr);
  const auto target_after_click_on = [&](int control) {
    return RecorderInPlaceOfBrowser::TargetAfter([&] { tool_.Click(::GetDlgItem(help, control)); });
  };
  const std::wstring forum = target_after_click_on(kAuthorName);
  EXPECT_NE(forum.find(L"https://forum.example.org/brindt/profile/12.html"), std::wstring::npos)
      << "the author's name started the browser with: " << forum;
  const std::wstring blog = target_after_click_on(kHelpPhoto);
  EXPECT_NE(blog.find(L"https://www.example.com/brindt/blog/default.html"), std::wstring::npos)
      << "the photograph started the browser with: " << blog;
}

}  // namespace
}  // namespace quorvane::test
