// The list is a snapshot of the game's table. When the game changes its table under the
// tool (here the stand-in swaps two records' names, or moves its whole table, on request), a
// copy, paste or play-as on an item whose record now holds another player touches no player;
// the list is refilled with the table's names and nothing selected, and after choosing again
// the operation acts.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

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

constexpr uint32_t kPlayers = 12;
// The records that trade names, and the item the user had chosen among them.
constexpr uint32_t kSwappedA = 5, kSwappedB = 6;

class StaleList : public ToolAgainstStandin {
 protected:
  void SetUp() override {
    QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
    StartListed(L"--players 12", kPlayers);
  }
  void Select(int index) { ASSERT_TRUE(tool_.SelectListItem(index)) << "item " << index; }
  // Clicks `button`, waits for the list to be refilled from the changed table with nothing
  // selected, and then until the click has been handled whole: from then on the operation
  // has written all it ever will.
  void ClickAndExpectRefill(int button) {
    tool_.Click(tool_.Control(button));
    ASSERT_TRUE(WaitUntil(5000, [&] {
      const std::vector<std::wstring> items = tool_.ListItems();
      return items.size() == kPlayers && items[kSwappedA] == ExpectedItemAfterSwap(roster_, kSwappedA, kSwappedA, kSwappedB);
    })) << "the list was not refilled with the table's new names";
    EXPECT_EQ(tool_.ListSelection(), -1);
    ASSERT_TRUE(tool_.EarlierInputHandled());
  }

  const standin::Roster roster_ = standin::GenerateRoster(kPlayers);
};

TEST_F(StaleList, APasteOntoAnItemWhoseRecordHoldsAnotherPlayerWritesNothingUntilChosenAgain) {
  Select(2);
  // Record 2 is none of the two that trade names: the copy reads the same whether the
  // tool takes the click before the swap or after it.
  tool_.Click(tool_.Control(kCopyButton));
  ASSERT_TRUE(game_.SwapNames(kSwappedA, kSwappedB));
  const auto before = TableDwords(game_, kPlayers);  // with the swapped name pointers
  Select(static_cast<int>(kSwappedA));
  ASSERT_NO_FATAL_FAILURE(ClickAndExpectRefill(kPasteButton));
  EXPECT_EQ(TableDwords(game_, kPlayers), before) << "the paste wrote into the game";

  Select(static_cast<int>(kSwappedA));  // now showing the player record 5 holds
  tool_.Click(tool_.Control(kPasteButton));
  // The paste writes element by element; wait for the whole record before comparing.
  const auto expected = PastedRecord(before[2], before[kSwappedA]);
  EXPECT_TRUE(WaitUntil(5000, [&] { return RecordDwords(game_, kSwappedA) == expected; }));
  const auto after = RecordDwords(game_, kSwappedA);
  for (uint32_t e = 0; e < kRecordDwords; ++e) EXPECT_EQ(after[e], expected[e]) << "element " << e;
}

TEST_F(StaleList, PlayAsOnAStaleItemLeavesTheCareerSlotUntilChosenAgain) {
  const std::vector<uint8_t> slot = game_.ReadBytes(kCareerSlot, 2);
  ASSERT_EQ(slot.size(), 2u);
  ASSERT_TRUE(game_.SwapNames(kSwappedA, kSwappedB));
  Select(static_cast<int>(kSwappedB));
  ASSERT_NO_FATAL_FAILURE(ClickAndExpectRefill(kPlayAsButton));
  EXPECT_EQ(game_.ReadBytes(kCareerSlot, 2), slot) << "play-as wrote into the career slot";

  Select(static_cast<int>(kSwappedB));
  tool_.Click(tool_.Control(kPlayAsButton));
  EXPECT_TRUE(WaitUntil(5000, [&] {
    return game_.ReadBytes(kCareerSlot, 2) == std::vector<uint8_t>{static_cast<uint8_t>(kSwappedB), 0};
  }));
}

TEST_F(StaleList, ACopyOfAStaleItemKeepsTheEarlierCopy) {
  const auto before = TableDwords(game_, kPlayers);
  Select(2);
  // Record 2 is none of the two that trade names: the copy reads the same whether the
  // tool takes the click before the swap or after it.
  tool_.Click(tool_.Control(kCopyButton));
  ASSERT_TRUE(game_.SwapNames(kSwappedA, kSwappedB));
  Select(static_cast<int>(kSwappedA));
  ASSERT_NO_FATAL_FAILURE(ClickAndExpectRefill(kCopyButton));

  Select(9);
  tool_.Click(tool_.Control(kPasteButton));
  const auto expected = PastedRecord(before[2], before[9]);
  EXPECT_TRUE(WaitUntil(5000, [&] { return RecordDwords(game_, 9) == expected; }));
  const auto after = RecordDwords(game_, 9);
  for (uint32_t e = 0; e < kRecordDwords; ++e) {
    EXPECT_EQ(after[e], expected[e]) << "element " << e << ": not the earlier good copy";
  }
}

TEST_F(StaleList, APasteAfterTheGameMovedItsWholeTableLandsOnlyWhereTheListShowsThePlayerInTheNewTable) {
  Select(2);
  tool_.Click(tool_.Control(kCopyButton));
  Select(7);
  ASSERT_TRUE(tool_.EarlierInputHandled());
  const std::optional<uint32_t> old_base = game_.PlayerTableBase();
  ASSERT_TRUE(old_base);
  const auto before = TableDwords(game_, kPlayers);
  {
    // Held still, the tool takes no timer tick between the move and the click: when it goes
    // on it handles the click first, so its last tick found the old table. The old table
    // stays in memory as it was, so a paste that trusted the tick would land there.
    PausedProcess paused(tool_.process().id());
    ASSERT_TRUE(paused.paused());
    ASSERT_TRUE(game_.MoveTable());
    // Straight at the button: a held tool cannot take the foreground that Click waits for.
    RECT paste;
    ::GetWindowRect(tool_.Control(kPasteButton), &paste);
    ClickAtScreen(POINT{(paste.left + paste.right) / 2, (paste.top + paste.bottom) / 2});
  }
  ASSERT_TRUE(tool_.EarlierInputHandled());
  ASSERT_NE(game_.PlayerTableBase(), old_base);
  EXPECT_EQ(TableDwordsAt(game_, *old_base, kPlayers), before) << "the paste wrote into the table the game gave up";
  auto pasted = before;
  pasted[7] = PastedRecord(before[2], before[7]);
  const auto now = TableDwords(game_, kPlayers);
  EXPECT_TRUE(now == before || now == pasted) << "the paste landed on another player than the list showed";

  // Chosen again from the list as it is now, the paste goes to record 7 of the new table.
  Select(7);
  tool_.Click(tool_.Control(kPasteButton));
  EXPECT_TRUE(WaitUntil(PatientWait(10000), [&] { return TableDwords(game_, kPlayers) == pasted; }));
  EXPECT_EQ(TableDwordsAt(game_, *old_base, kPlayers), before);
}

}  // namespace
}  // namespace quorvane::test
