// What each player operation says it did: done (with what it listed, found or wrote), done in
// part with the count the game refused, or refused with the reason of each way it can end
// without doing what it was asked. The program's status line shows these; here they are
// checked as values over the fake game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "players/operation_outcome.h"
#include "players/player_operations.h"
#include "players/player_record.h"
#include "tests/host/players/fake_game.h"
#include "tests/host/players/shown_players.h"
#include "tests/host/players/fake_list_box.h"

namespace quorvane::players {
namespace {

// Runs the player operations over a fake game of twelve players and compares the Outcome values
// they return. SetUp builds the table and fills the list; the fixture's helpers then move names,
// spoil record 0 or refuse writes, so that an operation meets one particular obstacle. The large
// case table starts each row from a new SetUp, while the three fixture tests after it carry the
// copied player, the search text or the backups from step to step, so the order of their calls
// matters. The last test needs no game.
constexpr GameAddress kSlot = 0x0507EB38;
constexpr GameAddress kOddNames = 0x05600000;
// Records lie 0x260 bytes apart, so Record(7) is the table base plus 0x10A0; an element's offset
// is four times its index.
GameAddress Record(std::uint32_t n) { return kFakeTableBase + 0x260 * n; }

class OperationOutcomeTest : public ::testing::Test {
 public:
  // GoogleTest calls this before each test, and the case table calls it again for every row. The
  // members are assigned in place because operations was built on these same objects and goes on
  // using them.
  void SetUp() override {
    game = FakeGame{};
    list = FakeListBox{};
    search = FakeSearchBox{};
    state = PlayerState{};
    std::vector<FakePlayer> players;
    for (int n = 0; n < 12; ++n) players.push_back({"Adams" + std::to_string(n), "Bo"});
    BuildPlayerTable(game, players);
    game.Map(0x0507EB00, 0x100);
    // The slot starts at 5, little-endian in two bytes, a value that no play-as here asks for, so
    // a write to it is a real change.
    game.Poke(kSlot, {0x05, 0x00});
    game.Map(kOddNames, 0x1000);
    // The fill comes last because it reads the table built above. Without it the list would be
    // empty and the rows would have no player to select.
    operations.FillPlayerList();
  }
  // Sets the field directly instead of calling FakeListBox::Select, which turns a position outside
  // the list into -1. Tests pass -1 to mean that nothing is selected.
  void Select(std::int32_t item) { list.selection = item; }
  Outcome CopyOf(std::int32_t item) {
    Select(item);
    return operations.CopyPlayer();
  }
  // The true argument says there is a game window; the row without one calls PastePlayer(false)
  // itself. The selection stays on the item afterwards.
  Outcome PasteOnto(std::int32_t item) {
    Select(item);
    return operations.PastePlayer(true);
  }
  // The game changes its table under the list: records 7 and 8 trade names.
  void SwapNames() {
    // Offsets 0 and 4 are the pointers to name A and name B. Record 0 is left alone, so the table
    // still passes as a player table and the refusal that follows is for a stale list.
    for (GameAddress offset : {0u, 4u}) {
      const std::int32_t held = *game.PeekDword(Record(7) + offset);
      game.PokeDword(Record(7) + offset, *game.PeekDword(Record(8) + offset));
      game.PokeDword(Record(8) + offset, held);
    }
  }
  // Record 0's name A stops being text: the table is not one the tool knows.
  void MakeTableStrange() {
    // These bytes are the UTF-16LE units 'A', U+0002 and NUL. The control character is what
    // disqualifies the name, and pointing record 0 at it is enough to have the whole table
    // refused.
    game.Poke(kOddNames, {'A', 0, 0x02, 0, 0, 0});
    game.PokeDword(Record(0), static_cast<std::int32_t>(kOddNames));
  }
  void RefuseRecord(std::uint32_t n) {
    // Adds all 152 dwords of the record (0x260 / 4) to the refused set, so that no value written
    // into the record gets through.
    for (GameAddress a = Record(n); a < Record(n + 1); a += 4) game.refused_writes.insert(a);
  }

  PlayerState state;
  FakeListBox list;
  FakeSearchBox search;
  FakeGame game;
  // Declared after the four objects it is built from, since members are initialised in the order
  // of their declaration.
  PlayerOperations operations{state, list, search, game};
};

// The meaning of count follows the kind: players listed or saved for a finished refresh, find or
// list save, and values the game refused for kDoneInPart. A finished copy, paste, play-as or undo
// expects 0.
struct Expected {
  OutcomeKind kind;
  RefusalReason reason;
  std::string player;
  std::size_t count = 0;
};

TEST_F(OperationOutcomeTest, EveryOperationSaysWhatItDidOrWhyItDidNothing) {
  using K = OutcomeKind;
  using R = RefusalReason;
  struct Case {
    const char* what;
    // The row gets the fixture as an argument, so its lambda needs no capture and can arrange the
    // game before it returns the outcome under test.
    std::function<Outcome(OperationOutcomeTest&)> run;
    Expected expected;
  };
  // Rows that refuse writes come in two strengths. When some values get through, the outcome is
  // kDoneInPart with the number refused; when none does, it is kRefused with kEveryValueRefused.
  // The slot counts as one value, so refusing it alone gives the second.
  const Case cases[] = {
      {"refresh", [](OperationOutcomeTest& t) { return t.operations.FillPlayerList(); }, {K::kDone, R::kNone, "", 12}},
      {"refresh, the table not one the tool knows",
       [](OperationOutcomeTest& t) { t.MakeTableStrange(); return t.operations.FillPlayerList(); },
       {K::kRefused, R::kTableNotRecognised, ""}},
      {"refresh, the game's process cannot be opened",
       [](OperationOutcomeTest& t) { t.game.refuses_opening = true; return t.operations.FillPlayerList(); },
       {K::kRefused, R::kGameNotOpened, ""}},
      {"find", [](OperationOutcomeTest& t) { t.search.content = "Adams1"; return t.operations.FindPlayers(); },
       {K::kDone, R::kNone, "", 3}},  // Adams1, Adams10, Adams11
      {"copy", [](OperationOutcomeTest& t) { return t.CopyOf(3); }, {K::kDone, R::kNone, "3. Bo Adams3"}},
      {"copy, nothing selected", [](OperationOutcomeTest& t) { return t.CopyOf(-1); },
       {K::kRefused, R::kNoPlayerSelected, ""}},
      {"copy, a stale list", [](OperationOutcomeTest& t) { t.SwapNames(); return t.CopyOf(7); },
       {K::kRefused, R::kListStale, ""}},
      {"copy, a value that cannot be read",
       [](OperationOutcomeTest& t) { t.game.refused_reads.insert(Record(3) + 0x40); return t.CopyOf(3); },
       {K::kRefused, R::kValuesUnread, ""}},
      {"paste", [](OperationOutcomeTest& t) { t.CopyOf(3); return t.PasteOnto(7); }, {K::kDone, R::kNone, "7. Bo Adams7"}},
      {"paste, two values refused",
       [](OperationOutcomeTest& t) {
         t.CopyOf(3);
         // Two separate dwords, elements 2 and 64 of the record, are refused while the rest are
         // written, hence the count of 2.
         t.game.refused_writes = {Record(7) + 0x08, Record(7) + 0x100};
         return t.PasteOnto(7);
       },
       {K::kDoneInPart, R::kNone, "7. Bo Adams7", 2}},
      {"paste, the backup before the game's first write cannot be written",
       [](OperationOutcomeTest& t) { t.CopyOf(3); t.game.backup_fails = true; return t.PasteOnto(7); },
       {K::kRefused, R::kBackupNotWritten, ""}},
      {"paste, every value refused",
       [](OperationOutcomeTest& t) { t.CopyOf(3); t.RefuseRecord(7); return t.PasteOnto(7); },
       {K::kRefused, R::kEveryValueRefused, ""}},
      {"paste, nothing selected", [](OperationOutcomeTest& t) { t.CopyOf(3); return t.PasteOnto(-1); },
       {K::kRefused, R::kNoPlayerSelected, ""}},
      {"paste, nothing copied", [](OperationOutcomeTest& t) { return t.PasteOnto(7); }, {K::kRefused, R::kNothingCopied, ""}},
      {"paste, no game window",
       [](OperationOutcomeTest& t) { t.CopyOf(3); t.Select(7); return t.operations.PastePlayer(false); },
       {K::kRefused, R::kNoGame, ""}},
      {"paste, a stale list", [](OperationOutcomeTest& t) { t.CopyOf(3); t.SwapNames(); return t.PasteOnto(7); },
       {K::kRefused, R::kListStale, ""}},
      {"paste, the table turned strange", [](OperationOutcomeTest& t) { t.CopyOf(3); t.MakeTableStrange(); return t.PasteOnto(7); },
       {K::kRefused, R::kTableNotRecognised, ""}},
      {"paste, the game's process cannot be opened",
       [](OperationOutcomeTest& t) { t.CopyOf(3); t.game.refuses_opening = true; return t.PasteOnto(7); },
       {K::kRefused, R::kGameNotOpened, ""}},
      {"paste, what the record holds cannot be read first",
       [](OperationOutcomeTest& t) { t.CopyOf(3); t.game.refused_reads.insert(Record(7) + 0x25C); return t.PasteOnto(7); },
       {K::kRefused, R::kBeforeImageUnread, ""}},
      {"a file opened onto a player", [](OperationOutcomeTest& t) { t.Select(7); return t.operations.PasteValues({}, true); },
       {K::kDone, R::kNone, "7. Bo Adams7"}},
      {"a file opened onto a stale list",
       [](OperationOutcomeTest& t) { t.SwapNames(); t.Select(7); return t.operations.PasteValues({}, true); },
       {K::kRefused, R::kListStale, ""}},
      {"play-as", [](OperationOutcomeTest& t) { t.Select(9); return t.operations.PlayAsPlayer(true); },
       {K::kDone, R::kNone, "9. Bo Adams9"}},
      {"play-as, the slot refused",
       [](OperationOutcomeTest& t) { t.game.refused_writes = {kSlot}; t.Select(9); return t.operations.PlayAsPlayer(true); },
       {K::kRefused, R::kEveryValueRefused, ""}},
      {"play-as, the slot cannot be read",
       [](OperationOutcomeTest& t) { t.game.refused_reads = {kSlot}; t.Select(9); return t.operations.PlayAsPlayer(true); },
       {K::kRefused, R::kBeforeImageUnread, ""}},
      {"play-as, a record past what the slot holds",
       [](OperationOutcomeTest& t) {
         // Only the item's text is changed. Its number, 65536, is one more than 16 bits can hold,
         // and the refusal has to come from that number, because the selected position is 0.
         t.list.items = {"65536.Bo Adams"};
         t.Select(0);
         return t.operations.PlayAsPlayer(true);
       },
       {K::kRefused, R::kBeyondCareerSlot, ""}},
      {"save", [](OperationOutcomeTest& t) { t.Select(4); return t.operations.ReadSelectedPlayer().outcome; },
       {K::kDone, R::kNone, "4. Bo Adams4"}},
      {"save, a value that cannot be read",
       [](OperationOutcomeTest& t) {
         // One unreadable dword is enough to refuse the whole save; no partly read player is
         // reported as done.
         t.game.refused_reads.insert(Record(4) + 0x10);
         t.Select(4);
         return t.operations.ReadSelectedPlayer().outcome;
       },
       {K::kRefused, R::kValuesUnread, ""}},
      {"save the list", [](OperationOutcomeTest& t) { return ReadShownPlayers(t.operations).outcome; },
       {K::kDone, R::kNone, "", 12}},
      {"save the list after a find",
       [](OperationOutcomeTest& t) { t.search.content = "Adams1"; t.operations.FindPlayers(); return ReadShownPlayers(t.operations).outcome; },
       {K::kDone, R::kNone, "", 3}},
      {"save the list, nothing listed",
       [](OperationOutcomeTest& t) { t.search.content = "Zed"; t.operations.FindPlayers(); return ReadShownPlayers(t.operations).outcome; },
       {K::kRefused, R::kNoPlayersListed, ""}},
      {"save the list, a stale list", [](OperationOutcomeTest& t) { t.SwapNames(); return ReadShownPlayers(t.operations).outcome; },
       {K::kRefused, R::kListStale, ""}},
      {"save the list, a value that cannot be read",
       [](OperationOutcomeTest& t) { t.game.refused_reads.insert(Record(9) + 0x10); return ReadShownPlayers(t.operations).outcome; },
       {K::kRefused, R::kValuesUnread, ""}},
      {"undo, nothing written", [](OperationOutcomeTest& t) { return t.operations.UndoLastWrite(); },
       {K::kRefused, R::kNothingToUndo, ""}},
      {"redo, nothing undone", [](OperationOutcomeTest& t) { return t.operations.RedoLastWrite(); },
       {K::kRefused, R::kNothingToRedo, ""}},
      {"undo of a paste", [](OperationOutcomeTest& t) { t.CopyOf(3); t.PasteOnto(7); return t.operations.UndoLastWrite(); },
       {K::kDone, R::kNone, "7. Bo Adams7"}},
      {"redo of a play-as",
       [](OperationOutcomeTest& t) {
         t.Select(9);
         t.operations.PlayAsPlayer(true);
         // Redo has something to do only after an undo. The slot goes from 5 to 9, back to 5, and
         // to 9 again.
         t.operations.UndoLastWrite();
         return t.operations.RedoLastWrite();
       },
       {K::kDone, R::kNone, "9. Bo Adams9"}},
      {"undo, two values refused",
       [](OperationOutcomeTest& t) {
         t.CopyOf(3);
         t.PasteOnto(7);
         // Set after the paste, so the paste itself went through whole and it is the undo that
         // meets the two refusals.
         t.game.refused_writes = {Record(7) + 0x08, Record(7) + 0x100};
         return t.operations.UndoLastWrite();
       },
       {K::kDoneInPart, R::kNone, "7. Bo Adams7", 2}},
      {"undo, every value refused",
       [](OperationOutcomeTest& t) { t.CopyOf(3); t.PasteOnto(7); t.RefuseRecord(7); return t.operations.UndoLastWrite(); },
       {K::kRefused, R::kEveryValueRefused, ""}},
      {"undo, the game changed a value since",
       [](OperationOutcomeTest& t) {
         t.CopyOf(3);
         t.PasteOnto(7);
         // Stands for the game changing a pasted value on its own. Undo compares before it writes
         // and refuses, as putting the old value back would wipe out the game's change.
         t.game.PokeDword(Record(7) + 0x100, 77);
         return t.operations.UndoLastWrite();
       },
       {K::kRefused, R::kChangedSince, ""}},
      {"undo, another process",
       [](OperationOutcomeTest& t) { t.CopyOf(3); t.PasteOnto(7); t.game.creation_time += 1; return t.operations.UndoLastWrite(); },
       {K::kRefused, R::kOtherGame, ""}},
      {"undo, the game's process cannot be opened",
       [](OperationOutcomeTest& t) {
         t.CopyOf(3);
         t.PasteOnto(7);
         // Undo reports a process it cannot open as kOtherGame, whereas refresh and paste report
         // kGameNotOpened for the same obstacle.
         t.game.refuses_opening = true;
         return t.operations.UndoLastWrite();
       },
       {K::kRefused, R::kOtherGame, ""}},
      {"undo, a stale list", [](OperationOutcomeTest& t) { t.CopyOf(3); t.PasteOnto(7); t.SwapNames(); return t.operations.UndoLastWrite(); },
       {K::kRefused, R::kListStale, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Needed for each row, because rows leave refused addresses, swapped names, a clipboard and an
    // undo history behind.
    SetUp();
    const Outcome outcome = c.run(*this);
    // The casts make a mismatch print as plain numbers.
    EXPECT_EQ(static_cast<int>(outcome.kind), static_cast<int>(c.expected.kind));
    EXPECT_EQ(static_cast<int>(outcome.reason), static_cast<int>(c.expected.reason));
    // For a refusal only the kind and the reason are compared, so the empty player and zero count
    // in those rows are placeholders.
    if (c.expected.kind != OutcomeKind::kRefused) {
      EXPECT_EQ(outcome.player, c.expected.player);
      EXPECT_EQ(outcome.count, c.expected.count);
    }
  }
}

TEST_F(OperationOutcomeTest, APasteNamesTheCopiedPlayerAndAFindTheCountListed) {
  CopyOf(3);
  const Outcome pasted = PasteOnto(7);
  EXPECT_EQ(pasted.source, "3. Bo Adams3");
  search.content = "Adams1";
  // The total counts the whole table, 12, although the search leaves just 3 of the players listed.
  EXPECT_EQ(operations.FindPlayers().total, 12u);
  // A copy with nothing selected is refused and must leave the earlier clipboard as it was.
  CopyOf(-1);
  EXPECT_EQ(state.Clipboard.Player(), "3. Bo Adams3") << "a copy that took nothing renamed the copied player";
  // The find and the refused copy in between wrote nothing, so the paste is still the last write
  // to undo.
  EXPECT_EQ(operations.UndoLastWrite().stepped, SteppedWrite::kPaste);
}

TEST_F(OperationOutcomeTest, SavingTheListGivesEveryShownPlayerWholeInTableOrderAndNothingWhenOneIsStale) {
  search.content = "Adams1";
  operations.FindPlayers();
  const auto reading = ReadShownPlayers(operations);
  // Stops the test here on a wrong size, since the loop below indexes three players.
  ASSERT_EQ(reading.players.size(), 3u);
  // After the find, list positions 0, 1 and 2 hold records 1, 10 and 11. A save that took the
  // position for the record number would fail here.
  const std::uint32_t records[] = {1, 10, 11};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const RosterPlayer& player = reading.players[i];
    EXPECT_EQ(player.record, records[i]);
    EXPECT_EQ(player.player.name_a, "Adams" + std::to_string(records[i]));
    EXPECT_EQ(player.player.name_b, "Bo");
    // Element 0 is the raw pointer to name A, so it is compared with the game's own dword and not
    // with a generated value.
    EXPECT_EQ(static_cast<GameAddress>(player.player.values[0]), static_cast<GameAddress>(*game.PeekDword(Record(records[i]))));
    // Starts at 2 because elements 0 and 1 are the name pointers; the fake fills the later ones
    // with values derived from record and element.
    for (std::uint32_t k = 2; k < kPlayerClipboardElements; ++k) EXPECT_EQ(player.player.values[k], FakeRecordValue(records[i], k));
  }
  // Record 10's name rewritten in place: the list no longer shows what the game holds.
  game.Poke(static_cast<GameAddress>(*game.PeekDword(Record(10))), FakeWideName("Adams99"));
  game.attempts.clear();
  // The pointer to the name is unchanged and only the text behind it differs, so the save has to
  // read the names again to notice. Records 1 and 11 are still good, yet no player is returned.
  const auto stale = ReadShownPlayers(operations);
  EXPECT_TRUE(stale.players.empty());
  EXPECT_EQ(static_cast<int>(stale.outcome.reason), static_cast<int>(RefusalReason::kListStale));
  EXPECT_TRUE(game.attempts.empty()) << "saving wrote into the game";
  // Saving the list works without a selection and leaves none behind.
  EXPECT_EQ(list.selection, -1);
}

TEST_F(OperationOutcomeTest, TheTableIsBackedUpBeforeTheFirstWriteIntoEachGameProcessAndNeverAfter) {
  // Read before any write, so that the backup can be compared with what the record held
  // originally.
  const std::int32_t held = *game.PeekDword(Record(7) + 0x40);
  CopyOf(3);
  ASSERT_TRUE(game.backups.empty()) << "a copy writes nothing and needs no backup";
  ASSERT_TRUE(PasteOnto(7).Done());
  ASSERT_EQ(game.backups.size(), 1u);
  // The binding refers into game.backups, so the checks on it come before the later writes that
  // may add another backup.
  const auto& [backed_up_game, table] = game.backups.front();
  EXPECT_EQ(backed_up_game, (game::GameProcess{game.process_id, game.creation_time}));
  // The backup takes in all twelve players, not just the record about to be written.
  ASSERT_EQ(table.size(), 12u);
  EXPECT_EQ(table[7].record, 7u);
  EXPECT_EQ(table[7].player.values[0x40 / 4], held) << "the backup was taken after the write";
  EXPECT_EQ(table[7].player.name_a, "Adams7");

  Select(9);
  // Both the play-as and its undo write into the game, and neither may add a backup for a process
  // that already has one.
  operations.PlayAsPlayer(true);
  operations.UndoLastWrite();
  EXPECT_EQ(game.backups.size(), 1u) << "a second write of the same process made another backup";

  // The game started again under the same identifier is another process.
  game.creation_time += 1;
  // The player copied under the earlier process can still be pasted, while an undo across
  // processes is refused. The new creation time is what calls for the second backup.
  ASSERT_TRUE(PasteOnto(8).Done());
  EXPECT_EQ(game.backups.size(), 2u);

  // No way back, no write.
  game.creation_time += 1;
  game.backup_fails = true;
  // Cleared so that the final check covers just the two refused operations below.
  game.attempts.clear();
  EXPECT_EQ(static_cast<int>(PasteOnto(8).reason), static_cast<int>(RefusalReason::kBackupNotWritten));
  Select(9);
  // Tried after the refused paste on purpose: a failed backup must not mark the process as backed
  // up, or this write would go through.
  EXPECT_EQ(static_cast<int>(operations.PlayAsPlayer(true).reason), static_cast<int>(RefusalReason::kBackupNotWritten));
  EXPECT_TRUE(game.attempts.empty());
}

TEST(ShownPlayer, DropsOnlyTheSpacesThatLineTheNamesUp) {
  struct Case {
    const char* item;
    const char* shown;
  };
  // The number and its dot are padded to five characters, and the padding becomes one space, so
  // "7.   Bob Baker" loses two and "1000.Bob Baker" gains one. The double space inside "Bob
  // Baker" belongs to the names and stays; an empty item stays empty.
  const Case cases[] = {
      {"7.   Bob Baker", "7. Bob Baker"}, {"42.  Bob Baker", "42. Bob Baker"}, {"999. Bob  Baker", "999. Bob  Baker"},
      {"1000.Bob Baker", "1000. Bob Baker"}, {"4.    Onlyfamily", "4. Onlyfamily"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownPlayer(c.item), c.shown) << c.item;
}

}  // namespace
}  // namespace quorvane::players
