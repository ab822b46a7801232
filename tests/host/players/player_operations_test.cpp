/*
 * Runs the player operations against a fake game memory, list box and search box, and checks which
 * bytes they read and write. A typical test lays out a table, fills the list, selects an item and
 * runs an operation. The fill notes the table's address and, for each listed record, its name
 * pointers and item text in the shared state. An operation takes the record index from the
 * selected item and acts only if the game still matches those notes; otherwise it refills the
 * list, selects nothing and writes nothing. The fake game gathers write attempts, so tests clear
 * them just before the step they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "players/player_clipboard.h"
#include "players/player_item_text.h"
#include "players/player_operations.h"
#include "players/player_record.h"
#include "tests/host/players/fake_game.h"
#include "tests/host/players/fake_list_box.h"

namespace quorvane::players {
namespace {

using Items = std::vector<std::string>;

// The records' indexes of the list's items, read back from their texts.
std::vector<int> ListedRecords(const FakeListBox& list) {
  std::vector<int> records;
  // std::stoi stops at the first character that isn't a digit, so "12.  Bo Adams" gives 12. It
  // throws on an item that doesn't start with a number, which fails the test.
  for (const std::string& item : list.items) records.push_back(std::stoi(item));
  return records;
}

class PlayerOperationsTest : public ::testing::Test {
 protected:
  // Selects the item whose text starts with the index `record` (the list shows all).
  void SelectRecord(std::int32_t record) { list.selection = record; }
  // A record takes 0x260 = 608 bytes, that is 152 elements of four bytes, so record 3 starts 0x720
  // bytes into the table.
  GameAddress Record(std::uint32_t n) const { return kFakeTableBase + 0x260 * n; }
  // `count` players named "Adams"/"Bo": no digit in the names, a space between them.
  static std::vector<FakePlayer> PlainPlayers(std::size_t count) {
    // Without digits in the names, a search for "1" can match only the index in an item's text,
    // which lets the find tests list the expected records by number.
    return std::vector<FakePlayer>(count, FakePlayer{"Adams", "Bo"});
  }
  // Names record `index` "Adams"/"Bo" however far it lies, mapping only its two name
  // pointers and the names right after them.
  void NameRecordAdamsBo(std::uint32_t index) {
    const GameAddress record = Record(index);
    // Two four-byte pointers and two whole name buffers. A name is read in one piece of
    // kNameReadBytes, and a piece that runs past the mapped bytes fails and counts as an empty
    // name.
    game.Map(record, 8 + 2 * kNameReadBytes);
    // The text lies where the record's elements from 2 on would be, so such a record serves for
    // checks of its names but not for copying its values.
    game.Poke(record + 8, FakeWideName("Adams"));
    game.Poke(record + 8 + kNameReadBytes, FakeWideName("Bo"));
    game.PokeDword(record, static_cast<std::int32_t>(record + 8));
    game.PokeDword(record + 4, static_cast<std::int32_t>(record + 8 + kNameReadBytes));
  }
  // Stands for a fill that listed record `index` as "Adams"/"Bo" (NameRecordAdamsBo) after
  // `index` other players, without laying out a table that long.
  void ListOnlyRecordAdamsBo(std::uint32_t index) {
    NameRecordAdamsBo(index);
    // The noted table address must equal the one in use, or the list would count as stale before
    // the tested rule is reached.
    state.ListedTableBase = game.table_base;
    // The notes are found by record index, so index + 1 entries are needed even though only the
    // last one is filled in.
    state.Listed.assign(index + 1, ListedPlayer{});
    state.Listed[index] = ListedPlayer{Record(index) + 8, Record(index) + 8 + kNameReadBytes,
                                       FormatPlayerItemText(index, "Adams", "Bo")};
  }
  // The game changes its table under the list: records `a` and `b` trade names.
  void SwapNames(std::uint32_t a, std::uint32_t b) {
    // Offsets 0 and 4 hold the pointers to name A and name B. Only these move; the other values of
    // both records stay where they are.
    for (std::uint32_t offset : {0u, 4u}) {
      const std::int32_t held = *game.PeekDword(Record(a) + offset);
      game.PokeDword(Record(a) + offset, *game.PeekDword(Record(b) + offset));
      game.PokeDword(Record(b) + offset, held);
    }
  }

  PlayerState state;
  FakeListBox list;
  FakeSearchBox search;
  FakeGame game;
  // Declared last because members are built in order of declaration and this one takes the four
  // above. Tests change those four between calls and expect the operations to see it.
  PlayerOperations operations{state, list, search, game};
};

TEST_F(PlayerOperationsTest, FillListsTheTableInOrderUpToTheFirstRecordWithoutNames) {
  // The record with two empty names ends the table, so the named one after it must not appear. One
  // empty name isn't enough to end it.
  BuildPlayerTable(game, {{"Adams", "Aaron"},
                          {"", "OnlyB"},
                          {"OnlyA", ""},
                          {"\xD2\xA6", "\xC3\xF7"},
                          {"", ""},
                          {"After", "Terminator"}});
  // An item from before, which the fill has to remove.
  list.items = {"left over"};

  operations.FillPlayerList();
  // The number and its dot are padded to five characters, then come name B, a space and name A.
  // The space stays when a name is missing, hence the trailing one in item 1 and the extra one in
  // item 2.
  const Items expected = {"0.   Aaron Adams", "1.   OnlyB ", "2.    OnlyA", "3.   \xC3\xF7 \xD2\xA6"};
  EXPECT_EQ(list.Items(), expected);
  ASSERT_EQ(state.Listed.size(), 4u);
  for (std::uint32_t n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(state.Listed[n].item_text, expected[n]);
    EXPECT_EQ(state.Listed[n].name_a_pointer, static_cast<GameAddress>(*game.PeekDword(Record(n))));
    EXPECT_EQ(state.Listed[n].name_b_pointer, static_cast<GameAddress>(*game.PeekDword(Record(n) + 4)));
  }

  // A second fill must replace the items, not add to them.
  operations.FillPlayerList();
  EXPECT_EQ(list.Items(), expected);
}

TEST_F(PlayerOperationsTest, UnreadableNamesCountAsEmpty) {
  BuildPlayerTable(game, {{"A0", "B0"},
                          {std::nullopt, "B1"},
                          {"A2", "B2"},
                          {std::nullopt, std::nullopt},
                          {"A4", "B4"}});
  // Name B of record 2 starts 100 bytes before the end of what can be read: the 200-byte
  // read fails as a whole.
  game.Map(0x05600000, 0x1000);
  game.Poke(0x05600000 + 0x1000 - 100, FakeWideName("B2"));
  // Only name B's pointer is moved, so record 2 still has a readable name A and stays in the list.
  game.PokeDword(Record(2) + 4, 0x05600000 + 0x1000 - 100);

  operations.FillPlayerList();
  // Record 3 has no readable name at all and so ends the list, which is why the named record 4 is
  // missing.
  EXPECT_EQ(list.Items(), (Items{"0.   B0 A0", "1.   B1 ", "2.    A2"}));
  EXPECT_EQ(state.Listed.size(), 3u);
}

TEST_F(PlayerOperationsTest, FillGivesAnEmptyListWhenRecordZeroHasNoNamesOrNothingIsAttached) {
  // The scan stops at record 0, however many named records follow.
  BuildPlayerTable(game, {{"", ""}, {"Later", "Named"}});
  operations.FillPlayerList();
  EXPECT_TRUE(list.items.empty());
  EXPECT_TRUE(state.Listed.empty());

  FakeGame unattached;  // table base 0, nothing mapped
  // Shares the state and the list with the fixture's operations but has a game of its own, so the
  // left-over entries set below must be cleared without any table to read.
  PlayerOperations unattached_operations{state, list, search, unattached};
  list.items = {"left over"};
  state.Listed = {ListedPlayer{1, 2, "left over"}};
  unattached_operations.FillPlayerList();
  EXPECT_TRUE(list.items.empty());
  EXPECT_TRUE(state.Listed.empty());
}

TEST_F(PlayerOperationsTest, IndexOfItemIsTheNumberAtTheStartOfTheSelectedItem) {
  // The last item starts with the full-width digits 3 and 4 in GBK, two bytes each, and counts as
  // 34.
  list.items = {"0.   Bo Adams", "12.  Bo Adams", "1000.Bo Adams", "\xA3\xB3\xA3\xB4. full-width"};
  struct Case {
    std::int32_t selection;
    std::int32_t index;
  };
  // Selection -1 means no item and 4 is one past the last; both give 0, the same as the item of
  // record 0. The index alone therefore can't tell whether anything is selected.
  for (const Case& c : {Case{1, 12}, Case{2, 1000}, Case{3, 34}, Case{-1, 0}, Case{4, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.selection);
    // 77 is none of the expected indexes, so a call that leaves the index untouched is noticed.
    state.CurrentPlayerIndex = 77;
    list.selection = c.selection;
    operations.PlayerIndexOfItem();
    EXPECT_EQ(state.CurrentPlayerIndex, c.index);
  }
}

TEST_F(PlayerOperationsTest, PasteWritesThe148ValuesOfTheCopiedRecordAndKeepsTheOtherFour) {
  BuildPlayerTable(game, PlainPlayers(10));
  operations.FillPlayerList();
  SelectRecord(3);
  operations.CopyPlayer();
  // Copying reads the game and must not write to it.
  EXPECT_TRUE(game.attempts.empty());
  std::vector<std::optional<std::int32_t>> before;
  // Taken before the paste, for comparing the four elements that must stay.
  for (std::uint32_t k = 0; k < kPlayerClipboardElements; ++k) before.push_back(game.PeekDword(Record(7) + 4 * k));
  SelectRecord(7);
  operations.PastePlayer(true);

  ASSERT_EQ(game.ValuesAsked().size(), kPastedElementCount);
  // Counts writes, not elements. The kept elements don't advance it: element 4 is write 2, element
  // 6 is write 3 and element 18 is write 14.
  std::size_t w = 0;
  for (std::uint32_t k = 0; k < kPlayerClipboardElements; ++k) {
    SCOPED_TRACE(k);
    const GameAddress address = Record(7) + 4 * k;
    if (k == 0 || k == 1 || k == 5 || k == 17) {
      EXPECT_EQ(game.PeekDword(address), before[k]);
      continue;
    }
    EXPECT_EQ(game.ValuesAsked()[w].address, address);
    ++w;
    EXPECT_EQ(game.PeekDword(address), FakeRecordValue(3, k));
  }
  // The target keeps its names.
  operations.FillPlayerList();
  // Elements 0 and 1 are the name pointers, and the paste leaves both alone.
  EXPECT_EQ(list.items[7], "7.   Bo Adams");

  // The clipboard stays: a second paste writes the same values again.
  game.attempts.clear();
  SelectRecord(8);
  operations.PastePlayer(true);
  EXPECT_EQ(game.ValuesAsked().size(), kPastedElementCount);
  // 0x25C is 4 * 151, the offset of the last element.
  EXPECT_EQ(game.PeekDword(Record(8) + 0x25C), FakeRecordValue(3, 151));
}

TEST_F(PlayerOperationsTest, PasteWritesNothingWithoutACompleteCopyOrWithoutTheGame) {
  BuildPlayerTable(game, PlainPlayers(10));
  operations.FillPlayerList();

  SelectRecord(7);
  operations.PastePlayer(true);  // no copy yet: the start-up zeros must not be written
  EXPECT_TRUE(game.attempts.empty());

  game.refused_reads.insert(Record(3) + 4 * 40);
  SelectRecord(3);
  operations.CopyPlayer();
  // A failed read leaves -1 in the clipboard and the reading goes on, as element 41 shows. The
  // copy is then incomplete and can't be pasted, since that -1 isn't the player's value.
  EXPECT_EQ(state.Clipboard.Values()[40], -1);
  EXPECT_EQ(state.Clipboard.Values()[41], FakeRecordValue(3, 41));
  SelectRecord(7);
  operations.PastePlayer(true);
  EXPECT_TRUE(game.attempts.empty());
  game.refused_reads.clear();

  // A copy beyond the table reads nothing at all.
  list.items.push_back("50.  Bo Adams");
  // The added item sits at position 10, but its text names record 50, and the text decides the
  // record.
  SelectRecord(10);
  operations.CopyPlayer();
  SelectRecord(7);
  operations.PastePlayer(true);
  EXPECT_TRUE(game.attempts.empty());

  // A good copy makes pasting possible again, but not when the last attach found no game.
  SelectRecord(4);
  operations.CopyPlayer();
  SelectRecord(7);
  // The argument tells whether the game is there to write to. With false, even a complete copy
  // stays unwritten.
  operations.PastePlayer(false);
  EXPECT_TRUE(game.attempts.empty());
  EXPECT_EQ(state.CurrentPlayerIndex, 7);  // the selection is still read
  operations.PastePlayer(true);
  EXPECT_EQ(game.ValuesAsked().size(), kPastedElementCount);
}

TEST_F(PlayerOperationsTest, AFileOpenedOntoAPlayerWritesWhatAPasteOfTheSameValuesWritesAndLeavesTheClipboard) {
  BuildPlayerTable(game, PlainPlayers(10));
  operations.FillPlayerList();
  SelectRecord(3);
  operations.CopyPlayer();
  SelectRecord(7);
  operations.PastePlayer(true);
  // Held by value, because the list of attempts is cleared before the second paste.
  const std::vector<FakeGame::Write> pasted = game.ValuesAsked();
  ASSERT_EQ(pasted.size(), kPastedElementCount);
  // Puts record 7 back to its own values, so both ways of pasting start from the same bytes and
  // the undo history is empty again.
  operations.UndoLastWrite();
  ASSERT_EQ(game.PeekDword(Record(7) + 8), FakeRecordValue(7, 2));

  // The clipboard now holds record 4; the file holds record 3 as saved.
  SelectRecord(4);
  // With another player in the clipboard, a paste that wrongly took its values from there instead
  // of from the file would write different bytes.
  operations.CopyPlayer();
  const auto clipboard = state.Clipboard.Values();
  SelectRecord(3);
  const std::optional<PlayerFileRecord> saved = operations.ReadSelectedPlayer().record;
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->name_a, "Adams");
  EXPECT_EQ(saved->name_b, "Bo");
  // Starts at 2 because elements 0 and 1 hold the name pointers, not the generated values.
  for (std::uint32_t k = 2; k < kPlayerClipboardElements; ++k) EXPECT_EQ(saved->values[k], FakeRecordValue(3, k));

  game.attempts.clear();
  SelectRecord(7);
  operations.PasteValues(saved->values, true);
  ASSERT_EQ(game.ValuesAsked().size(), pasted.size());
  for (std::size_t w = 0; w < pasted.size(); ++w) {
    EXPECT_EQ(game.ValuesAsked()[w].address, pasted[w].address);
    EXPECT_EQ(game.ValuesAsked()[w].bytes, pasted[w].bytes);
  }
  EXPECT_EQ(state.Clipboard.Values(), clipboard);
  // One undo entry, which gives record 7 back whole.
  operations.UndoLastWrite();
  // Elements 2 and 151 are the first and last that a paste writes, so both ends of the record are
  // seen to return.
  EXPECT_EQ(game.PeekDword(Record(7) + 8), FakeRecordValue(7, 2));
  EXPECT_EQ(game.PeekDword(Record(7) + 0x25C), FakeRecordValue(7, 151));
  game.attempts.clear();
  // A second undo has nothing left to restore. A paste recorded as several entries would write
  // again here.
  operations.UndoLastWrite();
  EXPECT_TRUE(game.attempts.empty());

  // Without the game's window nothing is written.
  operations.PasteValues(saved->values, false);
  EXPECT_TRUE(game.attempts.empty());
}

TEST_F(PlayerOperationsTest, SavingReadsNothingIntoAFileWhenAnyValueCannotBeRead) {
  BuildPlayerTable(game, PlainPlayers(10));
  operations.FillPlayerList();
  // With no item selected there is no player to save, and record 0 must not stand in.
  list.selection = -1;
  EXPECT_FALSE(operations.ReadSelectedPlayer().record);
  // Element 5 is never pasted, yet a file needs it: a failed read of any of the 152 elements means
  // no record. Element 2 is the first after the name pointers and 151 the last.
  for (const std::uint32_t element : {2u, 5u, 151u}) {
    SCOPED_TRACE(element);
    // Assigning replaces the set, so each round has one unreadable element.
    game.refused_reads = {Record(3) + 4 * element};
    SelectRecord(3);
    EXPECT_FALSE(operations.ReadSelectedPlayer().record);
  }
  // A stored -1 is a value like any other.
  game.refused_reads.clear();
  // Offset 0x20 is element 8. A reader that took -1 as the sign of a failed read would refuse this
  // player.
  game.PokeDword(Record(3) + 0x20, -1);
  const std::optional<PlayerFileRecord> saved = operations.ReadSelectedPlayer().record;
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->values[8], -1);
}

TEST_F(PlayerOperationsTest, StoredMinusOneIsCopiedAndARefusedWriteDoesNotStopThePaste) {
  BuildPlayerTable(game, PlainPlayers(10));
  operations.FillPlayerList();
  game.PokeDword(Record(3) + 0x20, -1);
  SelectRecord(3);
  operations.CopyPlayer();

  // Offset 0x100 is element 64, well inside the stretch from 18 to 151 that has no kept element.
  game.refused_writes.insert(Record(7) + 0x100);
  SelectRecord(7);
  operations.PastePlayer(true);
  ASSERT_EQ(game.ValuesAsked().size(), kPastedElementCount);
  std::size_t refused = 0;
  // Counts the failed ones. The write of one value may fail, but the values after it must still be
  // tried.
  for (const FakeGame::Write& write : game.ValuesAsked()) refused += write.succeeded ? 0 : 1;
  EXPECT_EQ(refused, 1u);
  // The run holding the refused element was tried whole first, and landed in part.
  const auto refused_run = std::find_if(game.attempts.begin(), game.attempts.end(), [&](const FakeGame::Write& w) {
    return !w.succeeded && w.bytes.size() > 4 && w.address < Record(7) + 0x100 &&
           Record(7) + 0x100 < w.address + w.bytes.size();
  });
  EXPECT_NE(refused_run, game.attempts.end()) << "the paste never tried the run whole";
  EXPECT_EQ(game.PeekDword(Record(7) + 0x20), -1);
  // The refused element keeps record 7's own value, while its neighbour at 0x104 already has
  // record 3's.
  EXPECT_EQ(game.PeekDword(Record(7) + 0x100), FakeRecordValue(7, 0x100 / 4));
  EXPECT_EQ(game.PeekDword(Record(7) + 0x104), FakeRecordValue(3, 0x104 / 4));
}

TEST_F(PlayerOperationsTest, PlayAsWritesTheIndexAtTheCareerSlotOnlyWhenItFits16Bits) {
  // Makes the slot's bytes writable, so a wrong write would land and be seen.
  game.Map(0x0507EB00, 0x100);
  game.PointChainAt(kFakeTableBase);
  game.table_base = kFakeTableBase;
  struct Case {
    const char* item;
    std::uint32_t record;
    ByteBuffer bytes;  // empty: nothing may be written
  };
  // The index is stored low byte first in two bytes: 300 = 0x012C gives 2C 01. The largest index
  // that fits is 65535.
  const Case cases[] = {
      {"300. Bo Adams", 300, {0x2C, 0x01}},
      {"65535.Bo Adams", 65535, {0xFF, 0xFF}},
      // Cut to 16 bits these would name records 0, 5 and 65535: other players.
      {"65536.Bo Adams", 65536, {}},
      {"65541.Bo Adams", 65541, {}},
      {"131071.Bo Adams", 131071, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Gives the record matching names and notes, so a refusal can't come from a stale list but
    // only from the size of the index.
    ListOnlyRecordAdamsBo(c.record);
    list.items = {c.item};
    list.selection = 0;
    game.attempts.clear();
    operations.PlayAsPlayer(true);
    if (c.bytes.empty()) {
      EXPECT_TRUE(game.attempts.empty());
      continue;
    }
    ASSERT_EQ(game.ValuesAsked().size(), 1u);
    EXPECT_EQ(game.ValuesAsked()[0].address, 0x0507EB38u);
    EXPECT_EQ(game.ValuesAsked()[0].bytes, c.bytes);
  }

  ListOnlyRecordAdamsBo(300);
  list.items = {"300. Bo Adams"};
  list.selection = 0;
  game.attempts.clear();
  operations.PlayAsPlayer(false);
  EXPECT_TRUE(game.attempts.empty());
  // The index is taken from the selection even when nothing may be written.
  EXPECT_EQ(state.CurrentPlayerIndex, 300);
}

TEST_F(PlayerOperationsTest, WithNothingSelectedCopyPasteAndPlayAsTouchNeitherGameNorClipboard) {
  BuildPlayerTable(game, PlainPlayers(10));
  game.Map(0x0507EB00, 0x100);
  operations.FillPlayerList();
  SelectRecord(3);
  operations.CopyPlayer();
  const auto copied = state.Clipboard.Values();
  // A refresh leaves no item selected; the empty item text must not stand for record 0.
  operations.FillPlayerList();
  ASSERT_EQ(list.selection, -1);
  // Setting up has already read the game, so the counters start again here. Nothing selected has
  // to mean that the game isn't even opened.
  game.openings = 0;
  game.session_reads.clear();
  game.attempts.clear();
  const auto untouched = [&] { return game.openings == 0 && game.session_reads.empty() && game.attempts.empty(); };

  operations.CopyPlayer();
  EXPECT_TRUE(untouched()) << "copy";
  EXPECT_EQ(state.Clipboard.Values(), copied);
  // The clipboard is still complete, so the paste below is held back by the missing selection and
  // by nothing else.
  EXPECT_TRUE(state.Clipboard.HoldsCompleteCopy());
  operations.PastePlayer(true);
  EXPECT_TRUE(untouched()) << "paste";
  operations.PlayAsPlayer(true);
  EXPECT_TRUE(untouched()) << "play as";
}

TEST_F(PlayerOperationsTest, AStaleListTouchesNoRecordAndIsRefilledWithNothingSelected) {
  const std::vector<FakePlayer> players = {{"Adams", "Aaron"}, {"Baker", "Bob"}, {"Clark", "Carl"}, {"Dunn", "Dan"}};
  struct Case {
    const char* operation;
    // A plain function pointer is enough because the lambdas capture nothing; each gets the
    // fixture's operations as its argument.
    void (*run)(PlayerOperations&);
  };
  const Case cases[] = {
      {"copy", [](PlayerOperations& o) { o.CopyPlayer(); }},
      {"paste", [](PlayerOperations& o) { o.PastePlayer(true); }},
      {"play as", [](PlayerOperations& o) { o.PlayAsPlayer(true); }},
      {"save to a file", [](PlayerOperations& o) { EXPECT_FALSE(o.ReadSelectedPlayer().record); }},
      {"open a file", [](PlayerOperations& o) { o.PasteValues({}, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // Laid out anew in each round, which also takes back the swap made by the round before.
    BuildPlayerTable(game, players);
    game.Map(0x0507EB00, 0x100);
    game.attempts.clear();
    operations.FillPlayerList();
    SelectRecord(0);
    // Fills the clipboard from record 0, which the swap doesn't touch. Without a complete copy the
    // paste would write nothing anyway and the case would prove little.
    operations.CopyPlayer();
    const auto copied = state.Clipboard.Values();
    ASSERT_TRUE(state.Clipboard.HoldsCompleteCopy());

    SwapNames(1, 2);  // the list still shows "2.   Carl Clark" where Bob Baker now is
    SelectRecord(2);
    c.run(operations);
    EXPECT_TRUE(game.attempts.empty()) << "wrote to a player the list did not show";
    EXPECT_EQ(state.Clipboard.Values(), copied) << "copied another player than the item's";
    // The refusal also refills the list, so the items now follow the swapped table.
    EXPECT_EQ(list.Items(), (Items{"0.   Aaron Adams", "1.   Carl Clark", "2.   Bob Baker", "3.   Dan Dunn"}));
    EXPECT_EQ(list.selection, -1);
  }
}

TEST_F(PlayerOperationsTest, AfterChoosingAgainFromTheRefilledListTheOperationsAct) {
  BuildPlayerTable(game, {{"Adams", "Aaron"}, {"Baker", "Bob"}, {"Clark", "Carl"}});
  game.Map(0x0507EB00, 0x100);
  operations.FillPlayerList();
  SelectRecord(0);
  operations.CopyPlayer();
  SwapNames(1, 2);
  SelectRecord(2);
  operations.PastePlayer(true);
  // The first paste only refreshed the list; the user has to choose again before anything is
  // written.
  ASSERT_TRUE(game.attempts.empty());

  SelectRecord(2);  // now "2.   Bob Baker", as the table holds
  operations.PastePlayer(true);
  EXPECT_EQ(game.ValuesAsked().size(), kPastedElementCount);
  // The clipboard outlived the refill: the value is that of record 0, copied before the swap.
  EXPECT_EQ(game.PeekDword(Record(2) + 0x25C), FakeRecordValue(0, 151));
  game.attempts.clear();
  operations.PlayAsPlayer(true);
  ASSERT_EQ(game.ValuesAsked().size(), 1u);
  EXPECT_EQ(game.ValuesAsked()[0].bytes, (ByteBuffer{0x02, 0x00}));
}

TEST_F(PlayerOperationsTest, TheOperationsActWhenTheListReadsItsTextsBackInAnotherCodePage) {
  // Chinese names only: read back, the item texts keep nothing but the index and spaces.
  BuildPlayerTable(game, {{"\xD2\xA6", "\xC3\xF7"}, {"\xB2\xE2", "\xCA\xD4"}, {"\xC7\xF2", "\xD4\xB1"}});
  game.Map(0x0507EB00, 0x100);
  // The index survives this, since its digits are ASCII, but the names don't. A check of the
  // record against the text read back from the list would call every item stale, so it has to use
  // the text noted at the fill.
  list.reads_back_in_another_code_page = true;
  operations.FillPlayerList();
  const Items filled = list.Items();

  SelectRecord(1);
  operations.CopyPlayer();
  EXPECT_EQ(state.Clipboard.Values()[2], FakeRecordValue(1, 2));
  SelectRecord(2);
  operations.PastePlayer(true);
  EXPECT_EQ(game.ValuesAsked().size(), kPastedElementCount);
  EXPECT_EQ(game.PeekDword(Record(2) + 0x25C), FakeRecordValue(1, 151));
  game.attempts.clear();
  operations.PlayAsPlayer(true);
  ASSERT_EQ(game.ValuesAsked().size(), 1u);
  EXPECT_EQ(game.ValuesAsked()[0].bytes, (ByteBuffer{0x02, 0x00}));
  EXPECT_EQ(list.Items(), filled) << "the list was refilled as if stale";
  // A refill would have cleared the selection, so its staying at 2 shows there was none.
  EXPECT_EQ(list.selection, 2);
}

TEST_F(PlayerOperationsTest, ARecordWithTheSameNamesButOtherNamePointersIsStale) {
  // Records 1 and 2 are two players of the same name.
  BuildPlayerTable(game, {{"Adams", "Aaron"}, {"Smith", "Joe"}, {"Smith", "Joe"}, {"Baker", "Bob"}});
  operations.FillPlayerList();
  SelectRecord(0);
  operations.CopyPlayer();
  // The game drops record 0 and moves every later record up by one.
  for (std::uint32_t n = 0; n < 4; ++n) {
    // Each record takes the pointers of the next, in rising order so that none is overwritten
    // before it is read. Record 3 takes those of the entry after the last player, which ends the
    // shorter list.
    for (std::uint32_t offset : {0u, 4u}) game.PokeDword(Record(n) + offset, *game.PeekDword(Record(n + 1) + offset));
  }

  // Index and text agree with the table here; only the name pointers show that another player
  // moved in.
  SelectRecord(1);  // "1.   Joe Smith": record 1 now holds the other Joe Smith
  operations.PastePlayer(true);
  EXPECT_TRUE(game.attempts.empty()) << "pasted onto the other Joe Smith";
  EXPECT_EQ(list.Items(), (Items{"0.   Joe Smith", "1.   Joe Smith", "2.   Bob Baker"}));
  EXPECT_EQ(list.selection, -1);

  // Only name B's pointer moves, to a copy of the same text: another record's name now.
  constexpr GameAddress kMovedName = 0x05600000;
  game.Map(kMovedName, 0x1000);
  game.Poke(kMovedName, FakeWideName("Joe"));
  // Name A's pointer stays as listed, so this fails if only the first pointer is compared.
  game.PokeDword(Record(1) + 4, static_cast<std::int32_t>(kMovedName));
  SelectRecord(1);
  operations.PastePlayer(true);
  EXPECT_TRUE(game.attempts.empty()) << "pasted onto a record whose name B is another's";
  EXPECT_EQ(list.selection, -1);
}

TEST_F(PlayerOperationsTest, AStaleListIsRefilledAsTheUserLastMadeIt) {
  const std::vector<FakePlayer> players = {{"Adams", "Aaron"}, {"Baker", "Bob"}, {"Clark", "Carl"}, {"Baird", "Dan"}};
  struct Case {
    const char* made_by;
    bool find;
    const char* box_text_at_the_click;  // what the search box shows when paste is clicked
    std::vector<int> records;
  };
  const Case cases[] = {
      {"refresh, with text typed since", false, "Ba", {0, 1, 2, 3}},
      {"find", true, "Ba", {1, 3}},
      {"find, then the box edited", true, "Adams", {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.made_by);
    BuildPlayerTable(game, players);
    search.content = "Ba";
    // The fill ignores the search box and the find uses it. The state must remember which of the
    // two made the list, because a stale list is rebuilt the same way.
    if (c.find) {
      operations.FindPlayers();
    } else {
      operations.FillPlayerList();
    }
    SelectRecord(0);
    operations.CopyPlayer();
    game.attempts.clear();
    // Both players match "Ba", so after the swap a find for it still gives records 1 and 3.
    SwapNames(1, 3);  // the list still shows "1.   Bob Baker" where Dan Baird now is
    search.content = c.box_text_at_the_click;
    // After the find, position 0 is record 1, because record 0 doesn't match; after the fill it is
    // position 1.
    list.selection = c.find ? 0 : 1;  // the item of record 1 either way
    operations.PastePlayer(true);
    EXPECT_TRUE(game.attempts.empty());
    // A list made by a find is searched again with the text now in the box, so "Adams" gives
    // record 0. One made by a refresh stays whole whatever has been typed.
    EXPECT_EQ(ListedRecords(list), c.records);
    EXPECT_EQ(list.selection, -1);
  }
}

TEST_F(PlayerOperationsTest, AfterTheGameMovedItsTableSinceTheLastAttachNoRecordIsTouchedAndTheListIsRefilled) {
  // The game loads a roster between two ticks of the attach: its pointer chain leads to a
  // new table while the old one is still in memory. Record n of the new table holds the
  // old record n + shift (names and values).
  constexpr GameAddress kNewTable = 0x05300000;
  struct Case {
    const char* operation;
    void (*run)(PlayerOperations&);
    std::uint32_t shift;
    Items refilled;
  };
  const Items same = {"0.   Aaron Adams", "1.   Bob Baker", "2.   Carl Clark"};
  // With a shift of 1 the new table starts with old record 1, so it holds two players and then the
  // old end entry.
  const Items shifted = {"0.   Bob Baker", "1.   Carl Clark"};
  const Case cases[] = {
      {"copy, the same players", [](PlayerOperations& o) { o.CopyPlayer(); }, 0, same},
      {"paste, the same players", [](PlayerOperations& o) { o.PastePlayer(true); }, 0, same},
      {"play as, the same players", [](PlayerOperations& o) { o.PlayAsPlayer(true); }, 0, same},
      {"paste, other players", [](PlayerOperations& o) { o.PastePlayer(true); }, 1, shifted},
      {"play as, other players", [](PlayerOperations& o) { o.PlayAsPlayer(true); }, 1, shifted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    BuildPlayerTable(game, {{"Adams", "Aaron"}, {"Baker", "Bob"}, {"Clark", "Carl"}});
    game.Map(0x0507EB00, 0x100);
    // Room for three players and the entry that ends the table.
    game.Map(kNewTable, 4 * 0x260);
    for (std::uint32_t n = 0; n + c.shift < 4; ++n) {
      for (GameAddress offset = 0; offset < 0x260; offset += 4) {
        // Copies the name pointers along with the values. With shift 0 each record looks the same
        // in both tables, so only the table's address can show the move.
        game.PokeDword(kNewTable + 0x260 * n + offset, *game.PeekDword(Record(n + c.shift) + offset));
      }
    }
    operations.FillPlayerList();
    // The copy comes from the old table before the move, so the paste cases have a complete
    // clipboard.
    SelectRecord(2);
    operations.CopyPlayer();
    const auto copied = state.Clipboard.Values();
    ASSERT_TRUE(state.Clipboard.HoldsCompleteCopy());
    game.attempts.clear();

    // From here the chain leads to the new table, while the list and its notes still belong to the
    // old one.
    game.PointChainAt(kNewTable);
    SelectRecord(1);
    c.run(operations);
    EXPECT_TRUE(game.attempts.empty()) << "wrote into a table the list does not show";
    EXPECT_EQ(state.Clipboard.Values(), copied) << "copied from a table the list does not show";
    EXPECT_EQ(list.Items(), c.refilled) << "the list was not refilled from the new table";
    EXPECT_EQ(list.selection, -1);

    SelectRecord(1);  // chosen again from the refilled list
    c.run(operations);
    // The refill must have noted the new table's address, or each later choice would be refused in
    // the same way.
    EXPECT_EQ(list.selection, 1) << "the refilled list was taken for stale too";
    // rfind with position 0 tests whether the label starts with "copy". A copy writes nothing, so
    // it's left out of this check.
    if (std::string(c.operation).rfind("copy", 0) != 0) {
      EXPECT_FALSE(game.attempts.empty());
    }
    for (const FakeGame::Write& write : game.ValuesAsked()) {
      // The two allowed targets are the career slot and the new table. A write to the old table
      // would still succeed, as its memory is mapped, so the address has to be checked.
      EXPECT_TRUE(write.address == 0x0507EB38 || (write.address >= kNewTable && write.address < kNewTable + 4 * 0x260))
          << std::hex << write.address;
    }
  }
}

TEST_F(PlayerOperationsTest, AFillOrAFindListsTheTableThePointerChainLeadsToNowNotWhereTheLastTickFoundIt) {
  constexpr GameAddress kNewTable = 0x05300000;
  for (const bool find : {false, true}) {
    SCOPED_TRACE(find ? "find" : "refresh");
    BuildPlayerTable(game, {{"Adams", "Aaron"}, {"Baker", "Bob"}});
    // Another roster loaded since the timer's last tick: one player, Carl Clark.
    game.Map(kNewTable, 2 * 0x260);
    game.Map(0x05600000, 0x1000);
    game.Poke(0x05600000, FakeWideName("Clark"));
    game.Poke(0x05600100, FakeWideName("Carl"));
    game.PokeDword(kNewTable, 0x05600000);
    game.PokeDword(kNewTable + 4, 0x05600100);
    // Names that can't be read count as empty, so these two pointers end the new table after one
    // player.
    game.PokeDword(kNewTable + 0x260, static_cast<std::int32_t>(kUnmappedAddress));
    game.PokeDword(kNewTable + 0x264, static_cast<std::int32_t>(kUnmappedAddress));
    game.PointChainAt(kNewTable);
    // Matches both parts of Carl Clark's name, so the find and the fill give the same list.
    search.content = "C";
    find ? operations.FindPlayers() : operations.FillPlayerList();
    EXPECT_EQ(list.Items(), (Items{"0.   Carl Clark"}));
    // Later operations compare the table in use with this address, so the fill must note the one
    // it really read.
    EXPECT_EQ(state.ListedTableBase, kNewTable);
  }
}

TEST_F(PlayerOperationsTest, ARecordWhoseNamesCannotBeReadIsStale) {
  BuildPlayerTable(game, {{"Adams", "Aaron"}, {"Baker", "Bob"}});
  game.Map(0x0507EB00, 0x100);
  operations.FillPlayerList();
  SelectRecord(1);
  // Both pointers now lead nowhere, so the record can't be shown to be the listed player and the
  // index isn't written.
  game.PokeDword(Record(1), static_cast<std::int32_t>(kUnmappedAddress));
  game.PokeDword(Record(1) + 4, static_cast<std::int32_t>(kUnmappedAddress));
  operations.PlayAsPlayer(true);
  EXPECT_TRUE(game.attempts.empty());
  EXPECT_EQ(list.Items(), (Items{"0.   Aaron Adams"}));
}

TEST_F(PlayerOperationsTest, FindStartsFromTheFullListAndKeepsMatchesInTableOrder) {
  BuildPlayerTable(game, PlainPlayers(25));
  struct Case {
    const char* search;
    std::vector<int> records;
  };
  std::vector<int> all;
  for (int n = 0; n < 25; ++n) all.push_back(n);
  // The search looks through the whole item text and ignores case: "1" finds indexes, "." is in
  // every item after its number, and "bO aD" spans the space between the names.
  const Case cases[] = {
      {"1", {1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21}},
      {"2", {2, 12, 20, 21, 22, 23, 24}},  // not narrowed further by the search before
      {"", all},
      {".", all},
      {"ADAMS", all},
      {"bO aD", all},
      {"x", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    search.content = c.search;
    operations.FindPlayers();
    EXPECT_EQ(ListedRecords(list), c.records);
    // The notes cover the whole table whatever the search matched, because they are looked up by
    // record index and not by position in the list.
    EXPECT_EQ(state.Listed.size(), 25u);
    EXPECT_TRUE(list.redraw) << "the list must repaint after a find";
  }
}

// A list that redraws updates its window and scroll bar for every item added: the fill and
// the find add theirs with redrawing held, and the list redraws once when they end.
TEST_F(PlayerOperationsTest, FillAndFindAddTheirItemsWithRedrawingHeldAndRedrawAtTheEnd) {
  std::vector<FakePlayer> roster;
  // Digits in the names are fine here, as the search for "1" only has to find something.
  for (int n = 0; n < 25; ++n) roster.push_back({"A" + std::to_string(n), "B" + std::to_string(n)});
  BuildPlayerTable(game, roster);
  search.content = "1";
  const std::pair<const char*, void (*)(PlayerOperations&)> cases[] = {
      {"fill", [](PlayerOperations& o) { o.FillPlayerList(); }},
      {"find", [](PlayerOperations& o) { o.FindPlayers(); }},
  };
  for (const auto& [name, run] : cases) {
    SCOPED_TRACE(name);
    list.appends_while_redrawing = 0;
    run(operations);
    // An empty result would make the next check pass without an item having been added.
    EXPECT_FALSE(list.items.empty());
    EXPECT_EQ(list.appends_while_redrawing, 0);
    EXPECT_TRUE(list.redraw) << "the list must repaint when the items are in";
  }
}

TEST_F(PlayerOperationsTest, FindUsesTheSearchTextAsTyped) {
  BuildPlayerTable(game, {{"adams", "BO"}, {"Smith", "Bob"}, {"Bo", "Ann"}});
  struct Case {
    const char* search;
    std::vector<int> records;
  };
  // The items read "0.   BO adams", "1.   Bob Smith" and "2.   Ann Bo". The space at the end of
  // "bo " rules out "Bob" and the "Bo" that ends its item; with the space trimmed, the search
  // would find all three.
  const Case cases[] = {{"bo ", {0}}, {"bo", {0, 1, 2}}, {"n bo", {2}}, {"ADAMS", {0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.search);
    search.content = c.search;
    operations.FindPlayers();
    EXPECT_EQ(ListedRecords(list), c.records);
  }
}

TEST_F(PlayerOperationsTest, AfterAFindTheOperationsStillAddressTheRecordOfTheItem) {
  BuildPlayerTable(game, PlainPlayers(25));
  game.Map(0x0507EB00, 0x100);
  search.content = "2";
  operations.FindPlayers();
  // A search for "2" lists records 2, 12, 20 and on, so position and index differ.
  list.selection = 2;  // the item of record 20
  operations.PlayAsPlayer(true);
  ASSERT_EQ(game.ValuesAsked().size(), 1u);
  // The bytes hold 20 from the item's text. Using the position would have written 2.
  EXPECT_EQ(game.ValuesAsked()[0].bytes, (ByteBuffer{20, 0}));

  operations.CopyPlayer();
  EXPECT_EQ(state.Clipboard.Values()[2], FakeRecordValue(20, 2));
}

TEST_F(PlayerOperationsTest, FindWithoutTheGameLeavesTheListEmpty) {
  list.items = {"left over"};
  // An empty search matches every player, so the empty list comes from having no table to read,
  // not from the search.
  search.content = "";
  operations.FindPlayers();
  EXPECT_TRUE(list.items.empty());
}

}  // namespace
}  // namespace quorvane::players
