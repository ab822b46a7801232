#include <gtest/gtest.h>

#include <algorithm>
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
    game.Map(kNewNames, 0x1000);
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
  void Step(bool undo) { undo ? operations.UndoLastWrite() : operations.RedoLastWrite(); }
  // The career slot's 16 bits.
  int Slot() const { return *game.PeekDword(kSlot) & 0xFFFF; }
  // The game drops record `first` and moves every later record of the table (and the empty
  // one that ends it) down by one place, names and values alike.
  void DropRecord(std::uint32_t first) {
    for (std::uint32_t n = first; n < 40; ++n) {
      for (GameAddress offset = 0; offset < 0x260; offset += 4) {
        game.PokeDword(Record(n) + offset, *game.PeekDword(Record(n + 1) + offset));
      }
    }
  }
  // The game changes its table under the list: records `a` and `b` trade names.
  void SwapNames(std::uint32_t a, std::uint32_t b) {
    for (GameAddress offset : {0u, 4u}) {
      const std::int32_t held = *game.PeekDword(Record(a) + offset);
      game.PokeDword(Record(a) + offset, *game.PeekDword(Record(b) + offset));
      game.PokeDword(Record(b) + offset, held);
    }
  }
  // Where the game keeps names it writes after the table was built.
  static constexpr GameAddress kNewNames = 0x05600000;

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
  game.attempts.clear();
  operations.RedoLastWrite();
  EXPECT_TRUE(game.attempts.empty());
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
      {"the record's name moved to another address, its text the same", false,
       [](FakeGame& g) {
         g.Poke(kNewNames, FakeWideName("Adams11"));
         g.PokeDword(RecordAt(11), static_cast<std::int32_t>(kNewNames));
       }},
      {"the record's name was rewritten in place", false,
       [](FakeGame& g) { g.Poke(static_cast<GameAddress>(*g.PeekDword(RecordAt(11))), FakeWideName("Adams12")); }},
      {"the game restarted as another process", true, [](FakeGame& g) { g.process_id += 8; }},
      {"another process was given the game's identifier", false, [](FakeGame& g) { g.creation_time += 1; }},
      {"the game's pointer chain leads to a copy of the table elsewhere", false,
       [](FakeGame& g) {
         constexpr GameAddress kCopy = 0x05900000;
         g.Map(kCopy, 41 * 0x260);
         for (GameAddress offset = 0; offset < 41 * 0x260; offset += 4) {
           g.PokeDword(kCopy + offset, *g.PeekDword(RecordAt(0) + offset));
         }
         g.PointChainAt(kCopy);
       }},
      {"the game's pointer chain leads one record further", false,
       [](FakeGame& g) { g.PointChainAt(kFakeTableBase + 0x260); }},
  };
  for (const bool undo : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(undo ? "undo: " : "redo: ") + c.change);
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
      // A redo is checked against the game as the undo left it.
      if (!undo) operations.UndoLastWrite();
      list.selection = 4;
      c.make(game);
      const std::vector<std::int32_t> changed = Memory();
      game.attempts.clear();
      Step(undo);
      EXPECT_TRUE(game.attempts.empty());
      EXPECT_EQ(Memory(), changed);
      EXPECT_EQ(list.selection, -1) << "the list was not refilled";
      EXPECT_EQ(state.History.UndoCount(), 1u) << "the entry was not dropped";
      EXPECT_EQ(state.History.RedoCount(), 0u);
    }
  }
}

TEST_F(PlayerUndoTest, PlayAsGivesTheSlotBackToThePlayerItNamedNotToItsNumber) {
  // Play as 30 while the slot names 33; then the game drops record 31 and moves the later
  // records down, so 33 names the player who was 34.
  PlayAs(30);
  DropRecord(31);
  const std::vector<std::int32_t> moved = Memory();
  game.attempts.clear();
  list.selection = 30;
  operations.UndoLastWrite();
  EXPECT_TRUE(game.attempts.empty()) << "the slot was given to whoever record 33 holds now";
  EXPECT_EQ(Memory(), moved);
  EXPECT_EQ(list.Items().size(), 39u) << "the list was not refilled";
  EXPECT_EQ(list.Items()[33], "33.  Bo Adams34");
  EXPECT_EQ(list.selection, -1);
  EXPECT_EQ(state.History.UndoCount(), 0u);
  EXPECT_EQ(state.History.RedoCount(), 0u);

  // A redo checks the player it gives the slot to: taken back, then record 30 holds another
  // while record 33 still holds its own.
  SetUp();
  state.History = WriteHistory{};
  PlayAs(30);
  operations.UndoLastWrite();
  ASSERT_EQ(Slot(), 33);
  ASSERT_EQ(list.selection, 33);
  SwapNames(30, 31);
  game.attempts.clear();
  operations.RedoLastWrite();
  EXPECT_TRUE(game.attempts.empty()) << "the slot was given to whoever record 30 holds now";
  EXPECT_EQ(Slot(), 33);
  EXPECT_EQ(list.selection, -1);
  EXPECT_EQ(state.History.RedoCount(), 0u);

  // The undo checks the player it gives the slot back to, not the one chosen: with record
  // 30's names swapped with record 31's, the slot still goes back to the player at 33.
  SetUp();
  state.History = WriteHistory{};
  PlayAs(30);
  SwapNames(30, 31);
  operations.UndoLastWrite();
  EXPECT_EQ(Slot(), 33);
  EXPECT_EQ(list.selection, 33);
  EXPECT_EQ(state.History.RedoCount(), 1u);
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
  game.attempts.clear();
  Paste(11);
  EXPECT_TRUE(game.attempts.empty());

  game.refused_reads.insert(kSlot);
  PlayAs(11);
  EXPECT_TRUE(game.attempts.empty());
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
  game.attempts.clear();
  operations.RedoLastWrite();
  EXPECT_TRUE(game.attempts.empty());
  operations.UndoLastWrite();
  EXPECT_EQ(*game.PeekDword(kSlot) & 0xFFFF, 6);
}

TEST_F(PlayerUndoTest, AStepWhoseWritesTheGameRefusesStaysWhereItWasAndMovesNoSelection) {
  struct Case {
    const char* what;
    bool undo;
    bool play_as;                     // else a paste onto record 11
    std::vector<GameAddress> refused;  // writes the game refuses during the step
  };
  const Case cases[] = {
      {"an undo of a play-as, the slot refused", true, true, {kSlot}},
      {"a redo of a play-as, the slot refused", false, true, {kSlot}},
      {"an undo of a paste, every element refused", true, false, {}},
      {"an undo of a paste, two elements refused", true, false, {RecordAt(11) + 0x100, RecordAt(11) + 0x25C}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    state.History = WriteHistory{};
    const std::vector<std::int32_t> before = Memory();
    Copy(3);
    c.play_as ? PlayAs(30) : Paste(11);
    const std::vector<std::int32_t> after = Memory();
    if (!c.undo) operations.UndoLastWrite();
    const std::size_t undo_count = state.History.UndoCount();
    const std::size_t redo_count = state.History.RedoCount();

    if (c.refused.empty()) {
      for (GameAddress a = Record(11); a < Record(12); a += 4) game.refused_writes.insert(a);
    } else {
      game.refused_writes.insert(c.refused.begin(), c.refused.end());
    }
    list.selection = 4;
    Step(c.undo);
    EXPECT_NE(Memory(), c.undo ? before : after) << "the step went through";
    EXPECT_EQ(state.History.UndoCount(), undo_count) << "the entry moved";
    EXPECT_EQ(state.History.RedoCount(), redo_count) << "the entry moved";
    EXPECT_EQ(list.selection, 4) << "the selection followed a step the game refused";

    // The entry is still the newest on its side: once the game takes the writes, the same
    // key finishes the step.
    game.refused_writes.clear();
    Step(c.undo);
    EXPECT_EQ(Memory(), c.undo ? before : after);
    EXPECT_EQ(list.selection, c.play_as && c.undo ? 33 : c.play_as ? 30 : 11);
    EXPECT_EQ(state.History.UndoCount(), c.undo ? undo_count - 1 : undo_count + 1);
  }
}

TEST_F(PlayerUndoTest, ARedoTheGameTookInPartIsTheNewestToUndoSoANewWriteCannotStrandWhatLanded) {
  const std::vector<std::int32_t> before = Memory();
  Copy(3);
  Paste(11);
  operations.UndoLastWrite();
  ASSERT_EQ(Memory(), before);
  game.refused_writes.insert(Record(11) + 0x08);
  list.selection = 4;
  operations.RedoLastWrite();
  ASSERT_NE(Memory(), before) << "nothing of the redo landed";
  EXPECT_EQ(state.History.UndoCount(), 1u);
  EXPECT_EQ(state.History.RedoCount(), 0u);
  EXPECT_EQ(list.selection, 4) << "the selection followed a step the game took in part";

  // A new write clears what could be redone, never what landed: two undos give the table back.
  game.refused_writes.clear();
  Copy(5);
  Paste(12);
  operations.UndoLastWrite();
  operations.UndoLastWrite();
  EXPECT_EQ(Memory(), before);

  // A redo the game refused whole landed nothing and stays the newest to redo.
  operations.RedoLastWrite();
  operations.UndoLastWrite();
  ASSERT_EQ(Memory(), before);
  for (GameAddress a = Record(11); a < Record(12); a += 4) game.refused_writes.insert(a);
  operations.RedoLastWrite();
  EXPECT_EQ(Memory(), before);
  EXPECT_EQ(state.History.RedoCount(), 2u);
}

TEST_F(PlayerUndoTest, APlayAsFromASlotThatNamedNoListedRecordKeepsNoPlayerThereAndIsTakenBackByTheSlot) {
  // The slot names record 65535, far past the 40 listed, where the game keeps other things.
  const GameAddress far = Record(0xFFFF);
  game.Map(far, 0x260);
  game.PokeDword(far, static_cast<std::int32_t>(kNewNames));
  game.Poke(kNewNames, FakeWideName("Zed"));
  game.Poke(kSlot, {0xFF, 0xFF});
  game.session_reads.clear();
  PlayAs(30);
  ASSERT_EQ(Slot(), 30);
  for (const auto& [address, count] : game.session_reads) {
    EXPECT_FALSE(std::uint64_t{address} + count > far && address < far + 0x260)
        << "read the \"record\" the slot named at " << std::hex << address;
  }

  // What lies there changes; the undo depends on the slot alone.
  game.PokeDword(far, 0x11111111);
  list.selection = 4;
  operations.UndoLastWrite();
  EXPECT_EQ(Slot(), 0xFFFF);
  EXPECT_EQ(list.selection, 4) << "no player to select: the selection stays";
  EXPECT_EQ(state.History.RedoCount(), 1u);
  operations.RedoLastWrite();
  EXPECT_EQ(Slot(), 30);
  EXPECT_EQ(list.selection, 30);

  // The slot changed by the game meanwhile is the game's own: nothing is written.
  game.Poke(kSlot, {0x07, 0x00});
  game.attempts.clear();
  operations.UndoLastWrite();
  EXPECT_TRUE(game.attempts.empty());
  EXPECT_EQ(Slot(), 7);
}

TEST_F(PlayerUndoTest, AWriteTheGameRefusedWholeIsNotKeptAndLeavesWhatCanBeRedone) {
  Copy(3);
  Paste(11);
  operations.UndoLastWrite();
  ASSERT_EQ(state.History.RedoCount(), 1u);

  game.refused_writes.insert(kSlot);
  PlayAs(30);
  for (GameAddress a = Record(12); a < Record(13); a += 4) game.refused_writes.insert(a);
  Paste(12);
  EXPECT_EQ(state.History.UndoCount(), 0u);
  EXPECT_EQ(state.History.RedoCount(), 1u);

  game.refused_writes.clear();
  operations.RedoLastWrite();
  EXPECT_EQ(*game.PeekDword(Record(11) + 0x100), FakeRecordValue(3, 0x100 / 4));
}

TEST_F(PlayerUndoTest, UnderAFindTheStepSelectsTheChangedRecordOnlyWhenTheListShowsIt) {
  struct Case {
    const char* search;
    std::int32_t selected;  // the item of record 11 in the find's result; -1: not shown
  };
  // "Adams1" shows records 1, 10 to 19; "Adams2" shows 2, 20 to 29, and hides 11.
  const Case cases[] = {{"Adams1", 2}, {"Adams2", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    SetUp();
    state.History = WriteHistory{};
    const std::vector<std::int32_t> before = Memory();
    Copy(3);
    Paste(11);
    search.content = c.search;
    operations.FindPlayers();
    ASSERT_EQ(list.selection, -1);
    operations.UndoLastWrite();
    EXPECT_EQ(Memory(), before);
    EXPECT_EQ(list.selection, c.selected);
    list.selection = -1;
    operations.RedoLastWrite();
    EXPECT_EQ(list.selection, c.selected);
  }
}

TEST(WriteHistoryCap, TheOldestEntriesGoWhenTheValuesHeldWouldPass64MegabytesButTheNewestStays) {
  // An entry of `megabytes` of written values, told apart by its first value's address.
  const auto entry = [](GameAddress id, std::size_t megabytes) {
    WriteEntry e;
    e.values.resize(std::max<std::size_t>(1, (megabytes << 20) / sizeof(WrittenValue)));
    e.values.front().address = id;
    return e;
  };
  WriteHistory history;
  for (GameAddress id = 1; id <= 3; ++id) history.Record(entry(id, 20));
  EXPECT_EQ(history.UndoCount(), 3u);
  EXPECT_EQ(history.HeldValueBytes(), std::size_t{60} << 20);
  // 20 MB more would pass the cap: the oldest goes.
  history.Record(entry(4, 20));
  EXPECT_EQ(history.UndoCount(), 3u);
  EXPECT_LE(history.HeldValueBytes(), WriteHistory::kMaxValueBytes);
  // Undone entries count too, and the undo side's oldest goes before the redo side's.
  history.Undone(*history.TakeNewestToUndo());
  history.Undone(*history.TakeNewestToUndo());
  ASSERT_EQ(history.RedoCount(), 2u);
  history.Redone(*history.TakeNewestToRedo());
  EXPECT_EQ(history.UndoCount() + history.RedoCount(), 3u);
  // One entry larger than the cap alone is kept, and everything else goes.
  history.Record(entry(9, 70));
  EXPECT_EQ(history.UndoCount(), 1u);
  EXPECT_EQ(history.RedoCount(), 0u);
  EXPECT_EQ(history.TakeNewestToUndo()->values.front().address, 9u);
  EXPECT_EQ(history.HeldValueBytes(), 0u);
  // The count cap still holds for small entries.
  for (GameAddress id = 0; id < 70; ++id) history.Record(entry(id, 0));
  EXPECT_EQ(history.UndoCount(), WriteHistory::kMaxEntries);
}

}  // namespace
}  // namespace quorvane::players
