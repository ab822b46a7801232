// Saving the list and opening a roster onto the game: a roster gives back the table it was
// saved from as one undo entry, and only players whose record shows their names now are written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "players/player_operations.h"
#include "players/player_record.h"
#include "tests/host/players/fake_game.h"
#include "tests/host/players/shown_players.h"
#include "tests/host/players/fake_list_box.h"

namespace quorvane::players {
namespace {

GameAddress Record(std::uint32_t n) { return kFakeTableBase + 0x260 * n; }

class RosterOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<FakePlayer> players;
    for (int n = 0; n < 12; ++n) players.push_back({"Adams" + std::to_string(n), "Bo"});
    BuildPlayerTable(game, players);
    operations.FillPlayerList();
  }
  // Every dword of the table's twelve records.
  std::vector<std::int32_t> Table() const {
    std::vector<std::int32_t> table;
    for (GameAddress a = Record(0); a < Record(12); a += 4) table.push_back(*game.PeekDword(a));
    return table;
  }
  std::vector<RosterPlayer> SaveList() {
    auto reading = ReadShownPlayers(operations);
    EXPECT_EQ(reading.players.size(), 12u);
    return reading.players;
  }
  // Opens a roster that changes every record, lets the game `change`, and expects Ctrl+Z to
  // write nothing: a player of the roster no longer shows where it was written.
  void ExpectUndoRefusedAfter(const std::function<void()>& change) {
    std::vector<RosterPlayer> roster = SaveList();
    for (RosterPlayer& player : roster) player.player.values[10] += 1;
    ASSERT_EQ(operations.OpenRoster(roster, true).count, 12u);
    change();
    const std::vector<std::int32_t> opened = Table();
    game.attempts.clear();
    EXPECT_EQ(static_cast<int>(operations.UndoLastWrite().reason), static_cast<int>(RefusalReason::kListStale));
    EXPECT_TRUE(game.attempts.empty());
    EXPECT_EQ(Table(), opened);
  }

  PlayerState state;
  FakeListBox list;
  FakeSearchBox search;
  FakeGame game;
  PlayerOperations operations{state, list, search, game};
};

TEST_F(RosterOpenTest, ARosterGivesBackTheTableItWasSavedFromAsOneUndoEntry) {
  const std::vector<RosterPlayer> roster = SaveList();
  const std::vector<std::int32_t> saved = Table();
  list.selection = 3;
  operations.CopyPlayer();
  list.selection = 11;
  operations.PastePlayer(true);
  const std::vector<std::int32_t> pasted = Table();
  ASSERT_NE(pasted, saved);

  const Outcome opened = operations.OpenRoster(roster, true);
  EXPECT_EQ(static_cast<int>(opened.kind), static_cast<int>(OutcomeKind::kDone));
  EXPECT_EQ(opened.count, 1u) << "players written";
  EXPECT_EQ(opened.unchanged, 11u);
  EXPECT_EQ(opened.skipped, 0u);
  EXPECT_EQ(Table(), saved);
  EXPECT_EQ(state.History.UndoCount(), 2u) << "the open is one entry beside the paste";

  const Outcome undone = operations.UndoLastWrite();
  EXPECT_EQ(static_cast<int>(undone.stepped), static_cast<int>(SteppedWrite::kRoster));
  EXPECT_EQ(Table(), pasted);
  operations.RedoLastWrite();
  EXPECT_EQ(Table(), saved);

  // Opened again onto the table it holds, nothing is written and nothing is kept for undo.
  game.attempts.clear();
  const Outcome again = operations.OpenRoster(roster, true);
  EXPECT_EQ(again.unchanged, 12u);
  EXPECT_TRUE(game.attempts.empty());
  EXPECT_EQ(state.History.UndoCount(), 2u);
}

TEST_F(RosterOpenTest, OnlyPlayersWhoseRecordShowsTheirNamesNowAreWritten) {
  std::vector<RosterPlayer> roster = SaveList();
  for (RosterPlayer& player : roster) player.player.values[10] += 1;  // every record differs
  roster[5].player.name_a = "Zed";                                    // names changed
  RosterPlayer past = roster[11];
  past.record = 40;                                                   // past the table
  roster.push_back(past);
  // The game moves two players: record 7 now shows Adams8, record 8 Adams7.
  for (GameAddress offset : {0u, 4u}) {
    const std::int32_t held = *game.PeekDword(Record(7) + offset);
    game.PokeDword(Record(7) + offset, *game.PeekDword(Record(8) + offset));
    game.PokeDword(Record(8) + offset, held);
  }
  const Outcome opened = operations.OpenRoster(roster, true);
  EXPECT_EQ(opened.count, 9u);
  EXPECT_EQ(opened.skipped, 4u);
  for (std::uint32_t n = 0; n < 12; ++n) {
    SCOPED_TRACE(n);
    const bool skipped = n == 5 || n == 7 || n == 8;
    EXPECT_EQ(*game.PeekDword(Record(n) + 40), FakeRecordValue(n, 10) + (skipped ? 0 : 1));
  }

  // No record shows a player of the file: refused, nothing written.
  for (RosterPlayer& player : roster) player.player.name_b = "Nobody";
  game.attempts.clear();
  const Outcome none = operations.OpenRoster(roster, true);
  EXPECT_EQ(static_cast<int>(none.reason), static_cast<int>(RefusalReason::kNoPlayerMatched));
  EXPECT_TRUE(game.attempts.empty());
  EXPECT_EQ(static_cast<int>(operations.OpenRoster(roster, false).reason), static_cast<int>(RefusalReason::kNoGame));
}

TEST_F(RosterOpenTest, AnUndoOfARosterWritesNothingOnceTwoOfItsPlayersSwappedRecords) {
  ExpectUndoRefusedAfter([this] {
    for (GameAddress offset : {0u, 4u}) {
      const std::int32_t held = *game.PeekDword(Record(7) + offset);
      game.PokeDword(Record(7) + offset, *game.PeekDword(Record(8) + offset));
      game.PokeDword(Record(8) + offset, held);
    }
  });
}

TEST_F(RosterOpenTest, AnUndoOfARosterWritesNothingOnceItsLastPlayersNameWasRewrittenInPlace) {
  ExpectUndoRefusedAfter(
      [this] { game.Poke(static_cast<GameAddress>(*game.PeekDword(Record(11))), FakeWideName("Adams99")); });
}

TEST(RosterSave, ALongTableIsReadInBlocksOfRecordsAndGivesWhatReadsOfEachRecordGive) {
  FakeGame game;
  std::vector<FakePlayer> players;
  for (int n = 0; n < 600; ++n) players.push_back({"A" + std::to_string(n), "B" + std::to_string(n)});
  BuildPlayerTable(game, players);
  game.Map(Record(601), 0x260 * 256);  // room after the table: its last block reads whole too
  PlayerState state;
  FakeListBox list;
  FakeSearchBox search;
  PlayerOperations operations(state, list, search, game);
  operations.FillPlayerList();
  game.session_reads.clear();
  const auto reading = ReadShownPlayers(operations);
  ASSERT_EQ(reading.players.size(), 600u);
  for (std::uint32_t n : {0u, 255u, 256u, 511u, 599u}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(reading.players[n].record, n);
    EXPECT_EQ(reading.players[n].player.name_a, "A" + std::to_string(n));
    for (std::uint32_t k = 2; k < kPlayerClipboardElements; ++k) EXPECT_EQ(reading.players[n].player.values[k], FakeRecordValue(n, k));
  }
  // Three blocks of records and the names' pages, not a read per record.
  EXPECT_LT(game.session_reads.size(), 100u);
}

TEST(RosterOpen, ALongRosterIsCheckedInBlocksWrittenInThreeRunsAPlayerAndKeepsOnlyTheValuesThatChange) {
  FakeGame game;
  std::vector<FakePlayer> players;
  for (int n = 0; n < 600; ++n) players.push_back({"A" + std::to_string(n), "B" + std::to_string(n)});
  BuildPlayerTable(game, players);
  game.Map(Record(601), 0x260 * 256);
  PlayerState state;
  FakeListBox list;
  FakeSearchBox search;
  PlayerOperations operations(state, list, search, game);
  operations.FillPlayerList();
  std::vector<RosterPlayer> roster = ReadShownPlayers(operations).players;
  ASSERT_EQ(roster.size(), 600u);
  for (RosterPlayer& player : roster) {
    player.player.values[10] += 1;
    player.player.values[100] -= 5;
  }
  const auto table = [&] {
    std::vector<std::int32_t> dwords;
    for (GameAddress a = Record(0); a < Record(600); a += 4) dwords.push_back(*game.PeekDword(a));
    return dwords;
  };
  const std::vector<std::int32_t> before = table();
  // A backup is already kept: its own reads are not the open's.
  game.backups.emplace_back(game::GameProcess{game.process_id, game.creation_time}, std::vector<RosterPlayer>{});
  game.session_reads.clear();
  game.attempts.clear();
  RosterPlayerList source(roster, 7);  // batches that end inside the blocks of records
  const Outcome opened = operations.OpenRoster(source, true);
  EXPECT_TRUE(opened.Done());
  EXPECT_EQ(opened.count, 600u);
  for (const std::uint32_t n : {0u, 6u, 7u, 255u, 256u, 599u}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(*game.PeekDword(Record(n) + 40), FakeRecordValue(n, 10) + 1);
    EXPECT_EQ(*game.PeekDword(Record(n) + 400), FakeRecordValue(n, 100) - 5);
  }
  EXPECT_LT(game.session_reads.size(), 100u) << "a read per record";
  EXPECT_EQ(game.attempts.size(), 600u * 2) << "the two runs that change of each record, a transfer each";
  // Two values changed in each record: the history keeps those, not all 148.
  EXPECT_EQ(state.History.HeldValueBytes(), 600u * 2 * sizeof(WrittenValue));

  game.session_reads.clear();
  game.attempts.clear();
  EXPECT_EQ(operations.UndoLastWrite().stepped, SteppedWrite::kRoster);
  EXPECT_EQ(table(), before);
  // The players checked in blocks and the values read through pages, before and after the
  // writes: not three reads a player and one a value.
  EXPECT_LT(game.session_reads.size(), 400u);
  EXPECT_EQ(game.attempts.size(), 600u * 2) << "a write a value changed";
  operations.RedoLastWrite();
  EXPECT_EQ(*game.PeekDword(Record(300) + 400), FakeRecordValue(300, 100) - 5);
}

}  // namespace
}  // namespace quorvane::players
