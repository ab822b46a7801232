// The status line against the stand-in, read as a screen reader reads it (WM_GETTEXT): the
// game link (no game, the game found, the game closed while the tool runs) and what each
// operation did, refusals and a stale list included.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>

#include "standin/roster.h"
#include "tests/win32/support/real_input.h"
#include "tests/win32/support/standin_game.h"
#include "tests/win32/support/wine_pace.h"
#include "tests/win32/tool/tool_fixture.h"
#include "tests/win32/tool/tool_session.h"

namespace quorvane::test {
namespace {

class StatusLine : public ToolAgainstStandin {
 protected:
  void Select(int index) { ASSERT_TRUE(tool_.SelectListItem(index)) << "item " << index; }
  // Clicks `button` and waits for the status line to begin with `start`.
  void ClickAndExpect(int button, const std::wstring& start) {
    tool_.Click(tool_.Control(button));
    EXPECT_TRUE(tool_.WaitForStatus(start, 10000)) << "the status line says " << ::testing::PrintToString(tool_.StatusText());
  }
  void PressAndExpect(WORD key, const std::wstring& start) {
    PressKeyWith({VK_CONTROL}, key);
    EXPECT_TRUE(tool_.WaitForStatus(start, 10000)) << "the status line says " << ::testing::PrintToString(tool_.StatusText());
  }
};

TEST_F(StatusLine, TellsWhetherTheGameIsThereFromStartToClose) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  tool_ = ToolSession::Start();
  ASSERT_NE(tool_.main(), nullptr);
  EXPECT_TRUE(tool_.WaitForStatus(L"未找到游戏：请先启动 NBA 2K11。", 5000)) << ::testing::PrintToString(tool_.StatusText());
  // A refresh without a game says so in the same words.
  ClickAndExpect(kRefreshButton, L"未找到游戏");

  game_ = StandinGame::Start(L"--players 12");
  ASSERT_TRUE(game_.ready());
  ASSERT_TRUE(TickNow());
  EXPECT_EQ(tool_.StatusText(), L"已连接游戏（进程 " + std::to_wstring(game_.id()) + L"）。");
  ClickAndExpect(kRefreshButton, L"已列出 12 名球员。");
  // The same link at the next ticks leaves the refresh's words.
  ASSERT_TRUE(TickNow());
  EXPECT_EQ(tool_.StatusText(), L"已列出 12 名球员。");

  // Closed while the tool runs: the timer tells within a tick or two.
  ASSERT_TRUE(game_.RequestExit());
  EXPECT_TRUE(tool_.WaitForStatus(L"未找到游戏", 3000)) << ::testing::PrintToString(tool_.StatusText());
}

TEST_F(StatusLine, EachOperationSaysWhatItDid) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  StartListed(L"--players 40", 40);
  EXPECT_TRUE(tool_.WaitForStatus(L"已列出 40 名球员。", 5000)) << "the fill at start-up said nothing";

  ClickAndExpect(kRefreshButton, L"已列出 40 名球员。");
  // The refresh left nothing selected.
  ClickAndExpect(kPasteButton, L"未写入：没有选中球员。");
  Select(11);
  ClickAndExpect(kPasteButton, L"未写入：还没有复制球员。");
  Select(3);
  ClickAndExpect(kCopyButton, L"已复制 3.");
  Select(11);
  ClickAndExpect(kPasteButton, L"已把 3.");
  EXPECT_NE(tool_.StatusText().find(L"粘贴到 11."), std::wstring::npos) << ::testing::PrintToString(tool_.StatusText());
  Select(30);
  ClickAndExpect(kPlayAsButton, L"已扮演 30.");
  PressAndExpect('Z', L"已撤销：扮演 30.");
  PressAndExpect('Z', L"已撤销：粘贴到 11.");
  PressAndExpect('Z', L"没有可撤销的操作。");
  PressAndExpect('Y', L"已重做：粘贴到 11.");

  tool_.Click(tool_.Control(kSearchBox));
  tool_.Type(L"3");
  // Records 3, 13, 23, 30 to 39: thirteen of forty.
  ClickAndExpect(kFindButton, L"找到 13 名球员（共 40 名）。");

  // The game changes its table under the list: a paste writes nothing and says why.
  ASSERT_TRUE(game_.SwapNames(30, 31));
  Select(3);  // record 30 in the found list
  ClickAndExpect(kPasteButton, L"未写入：游戏的球员名单已改变，列表已刷新。");
}

}  // namespace
}  // namespace quorvane::test
