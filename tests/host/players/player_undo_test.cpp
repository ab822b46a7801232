#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "players/player_clipboard.h"
#include "players/player_operations.h"
#include "players/player_record.h"
#include "tests/host/players/fake_game.h"
#include "tests/host/players/fake_list_box.h"

namespace quorvane::players {
namespace {

constexpr GameAddress kSlot = 0x0507EB38;

GameAddress RecordAt(std::uint32_t n) { return kFakeTableBase + 0x260 * n; }

class PlayerUndoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<FakePlayer> players;
    for (int n = 0; n < 40; ++n) players.push_back({"Adams" + std::to_string(n), "Bo"});
    BuildPlayerTable(game, players);
    game.Map(0x0507EB00, 0x100);
    game.Poke(kSlot, {0x21, 0x00});  // record 33 is the career player
    operations.FillPlayerList();
  }
  static GameAddress Record(std::uint32_t n) { return RecordAt(n); }
  // Every dword of the table's records and the career slot.
  std::vector<std::int32_t> Memory() const {
    std::vector<std::int32_t> memory;
    for (GameAddress a = Record(0); a < Record(41); a += 4) memory.push_back(*game.PeekDword(a));
    memory.push_back(*game.PeekDword(kSlot));
    return memory;
  }
  void Copy(std::int32_t record) {
    list.selection = record;
    operations.CopyPlayer();
  }
  void Paste(std::int32_t record) {
    list.selection = record;
    operations.PastePlayer(true);
  }
  void PlayAs(std::int32_t record) {
    list.selection = record;
    operations.PlayAsPlayer(true);
  }

  PlayerState state;
  FakeListBox list;
  FakeSearchBox search;
  FakeGame game;
  PlayerOperations operations{state, list, search, game};
};

TEST_F(PlayerUndoTest, UndoGivesBackTheTableAndSlotExactlyAndRedoTheStateAfterTheLastWrite) {
  const std::vector<std::int32_t> before = Memory();
  Copy(3);
  Paste(11);
  PlayAs(30);
  Copy(5);
  Paste(12);
  const std::vector<std::int32_t> after = Memory();
  ASSERT_NE(before, after);

  struct Step {
    bool undo;
    std::int32_t selected;  // the item selected afterwards
  };
  // Undo: paste on 12, play-as (back to career player 33), paste on 11; redo the reverse.
  const Step steps[] = {{true, 12}, {true, 33}, {true, 11}, {false, 11}, {false, 30}, {false, 12}};
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.undo ? "undo " : "redo ") + std::to_string(step.selected));
    list.selection = -1;
    step.undo ? operations.UndoLastWrite() : operations.RedoLastWrite();
    EXPECT_EQ(list.selection, step.selected);
    EXPECT_EQ(state.CurrentPlayerIndex, step.selected);
    if (&step == &steps[2]) {
      EXPECT_EQ(Memory(), before);
    }
  }
  EXPECT_EQ(Memory(), after);
  EXPECT_EQ(list.Items().size(), 40u) << "nothing refilled the list";

  // With nothing left to redo, a redo does nothing at all.
  game.writes.clear();
  operations.RedoLastWrite();
  EXPECT_TRUE(game.writes.empty());
}

TEST_F(PlayerUndoTest, AnEntryThatNoLongerFitsTheGameIsDroppedWritingNothingAndTheListIsRefilled) {
  struct Case {
    const char* change;
    bool play_as_newest;  // else the paste is the newest write
    std::function<void(FakeGame&)> make;
  };
  const Case cases[] = {
      {"the game changed one pasted element to a third value", false,
       [](FakeGame& g) { g.PokeDword(RecordAt(11) + 0x100, 77); }},
      {"the game changed the slot to a third value", true, [](FakeGame& g) { g.Poke(kSlot, {0x07, 0x00}); }},
      {"the record's names were swapped with another's", false,
       [](FakeGame& g) {
         const std::int32_t held = *g.PeekDword(RecordAt(11));
         g.PokeDword(RecordAt(11), *g.PeekDword(RecordAt(20)));
         g.PokeDword(RecordAt(20), held);
       }},
      {"the game restarted as another process", true, [](FakeGame& g) { g.process_id += 8; }},
      {"the game's window is another", false, [](FakeGame& g) { g.window += 2; }},
      {"the table moved", false, [](FakeGame& g) { g.table_base += 0x260; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    SetUp();
    state.History = WriteHistory{};
    Copy(3);
    if (c.play_as_newest) {
      Paste(11);
      PlayAs(11);
    } else {
      PlayAs(11);
      Paste(11);
    }
    list.selection = 4;
    c.make(game);
    game.writes.clear();
    operations.UndoLastWrite();
    EXPECT_TRUE(game.writes.empty());
    EXPECT_EQ(list.selection, -1) << "the list was not refilled";
    EXPECT_EQ(state.History.UndoCount(), 1u) << "the entry was not dropped";
    EXPECT_EQ(state.History.RedoCount(), 0u);
  }
}

TEST_F(PlayerUndoTest, APasteThatWasCutShortIsTakenBackWhole) {
  const std::vector<std::int32_t> before = Memory();
  Copy(3);
  game.refused_writes.insert(Record(11) + 0x100);
  game.refused_writes.insert(Record(11) + 0x25C);
  Paste(11);
  ASSERT_NE(Memory(), before);
  game.refused_writes.clear();
  operations.UndoLastWrite();
  EXPECT_EQ(Memory(), before);
  operations.RedoLastWrite();
  EXPECT_EQ(*game.PeekDword(Record(11) + 0x100), FakeRecordValue(3, 0x100 / 4));
  EXPECT_EQ(*game.PeekDword(Record(11) + 0x25C), FakeRecordValue(3, 0x25C / 4));
}

TEST_F(PlayerUndoTest, AWriteWhoseBeforeImageCannotBeReadWritesNothing) {
  Copy(3);
  game.refused_reads.insert(Record(11) + 0x25C);
  game.writes.clear();
  Paste(11);
  EXPECT_TRUE(game.writes.empty());

  game.refused_reads.insert(kSlot);
  PlayAs(11);
  EXPECT_TRUE(game.writes.empty());
  EXPECT_EQ(state.History.UndoCount(), 0u);
}

TEST_F(PlayerUndoTest, TheHistoryKeepsTheNewest64AndANewWriteClearsWhatCouldBeRedone) {
  for (std::int32_t n = 0; n < 70; ++n) PlayAs(n % 40);
  EXPECT_EQ(state.History.UndoCount(), WriteHistory::kMaxEntries);
  for (int n = 0; n < 70; ++n) operations.UndoLastWrite();
  EXPECT_EQ(state.History.RedoCount(), WriteHistory::kMaxEntries);
  // The 64 newest were taken back: the slot names the player of the sixth play-as.
  EXPECT_EQ(*game.PeekDword(kSlot) & 0xFFFF, 5);

  operations.RedoLastWrite();
  EXPECT_EQ(*game.PeekDword(kSlot) & 0xFFFF, 6);
  PlayAs(20);
  EXPECT_EQ(state.History.RedoCount(), 0u);
  game.writes.clear();
  operations.RedoLastWrite();
  EXPECT_TRUE(game.writes.empty());
  operations.UndoLastWrite();
  EXPECT_EQ(*game.PeekDword(kSlot) & 0xFFFF, 6);
}

}  // namespace
}  // namespace quorvane::players
