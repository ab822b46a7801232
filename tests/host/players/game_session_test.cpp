// The game session as the operations use it: one opening per operation, few transfers for
// copy and paste, and the refusal of a table that is plainly not the player table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/player_names.h"
#include "players/player_operations.h"
#include "players/player_record.h"
#include "tests/host/players/fake_game.h"
#include "tests/host/players/fake_list_box.h"

namespace quorvane::players {
namespace {

constexpr GameAddress kSlot = 0x0507EB38;
GameAddress Record(std::uint32_t n) { return kFakeTableBase + 0x260 * n; }

// UTF-16LE bytes of `units`, then a NUL unit.
ByteBuffer Units(std::initializer_list<std::uint16_t> units) {
  ByteBuffer bytes;
  for (std::uint16_t unit : units) {
    bytes.push_back(static_cast<std::uint8_t>(unit));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

class GameSessionTest : public ::testing::Test {
 public:
  void SetUp() override {
    game = FakeGame{};
    list = FakeListBox{};
    state = PlayerState{};
    std::vector<FakePlayer> players;
    for (int n = 0; n < 20; ++n) players.push_back({"Adams" + std::to_string(n), "Bo"});
    BuildPlayerTable(game, players);
    game.Map(0x0507EB00, 0x100);
    game.Poke(kSlot, {0x05, 0x00});
    game.Map(kOddNames, 0x1000);
  }
  // Puts `units` where the game keeps odd names and points name A of record `n` at them.
  void NameA(std::uint32_t n, const ByteBuffer& units) {
    game.Poke(kOddNames + 0x200 * n, units);
    game.PokeDword(Record(n), static_cast<std::int32_t>(kOddNames + 0x200 * n));
  }
  void Select(std::int32_t item) { list.selection = item; }

  static constexpr GameAddress kOddNames = 0x05600000;
  PlayerState state;
  FakeListBox list;
  FakeSearchBox search;
  FakeGame game;
  PlayerOperations operations{state, list, search, game};
};

TEST_F(GameSessionTest, EachOperationOpensTheGameOnceAndCopyAndPasteMakeFewTransfers) {
  search.content = "Bo";  // every item: the find leaves the items where the fill put them
  struct Case {
    const char* operation;
    std::function<void(GameSessionTest&)> run;
    std::size_t most_transfers;  // reads and writes through the opening; 0: not counted
  };
  const Case cases[] = {
      {"fill", [](GameSessionTest& t) { t.operations.FillPlayerList(); }, 0},
      {"find", [](GameSessionTest& t) { t.operations.FindPlayers(); }, 0},
      // The list check (the two dwords of the pointer chain, record 0's name pointers and
      // names for the table, the record's for the player), then the record in one read.
      {"copy", [](GameSessionTest& t) { t.Select(3); t.operations.CopyPlayer(); }, 9},
      // The check, then the before-image and the writes, each in its three runs of values.
      {"paste", [](GameSessionTest& t) { t.Select(7); t.operations.PastePlayer(true); }, 14},
      {"play-as", [](GameSessionTest& t) { t.Select(9); t.operations.PlayAsPlayer(true); }, 0},
      {"undo", [](GameSessionTest& t) { t.operations.UndoLastWrite(); }, 0},
      {"redo", [](GameSessionTest& t) { t.operations.RedoLastWrite(); }, 0},
      {"copy on a stale list, which refills it",
       [](GameSessionTest& t) {
         t.game.PointChainAt(kFakeTableBase + 0x260);
         t.Select(3);
         t.operations.CopyPlayer();
         t.game.PointChainAt(kFakeTableBase);
       },
       0},
  };
  operations.FillPlayerList();
  // The backup before the game's first write reads the whole table once; it is its own cost.
  game.backups.emplace_back(game::GameProcess{game.process_id, game.creation_time}, std::vector<RosterPlayer>{});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    game.openings = game.closings = 0;
    game.session_reads.clear();
    game.attempts.clear();
    c.run(*this);
    EXPECT_EQ(game.openings, 1u);
    EXPECT_EQ(game.closings, 1u);
    if (c.most_transfers != 0) {
      EXPECT_LE(game.session_reads.size() + game.attempts.size(), c.most_transfers);
    }
  }
  // The operations did what they were asked: the paste was undone and redone.
  EXPECT_EQ(game.PeekDword(Record(7) + 0x100), FakeRecordValue(3, 0x100 / 4));
  EXPECT_EQ(*game.PeekDword(kSlot) & 0xFFFF, 9);
}

TEST_F(GameSessionTest, ATableThatIsPlainlyNotThePlayerTableListsNothingAndTakesNoWrite) {
  struct Case {
    const char* table;
    std::function<void(GameSessionTest&)> make;
    bool refused;
  };
  const Case cases[] = {
      {"names of letters, digits and GBK characters", [](GameSessionTest&) {}, false},
      {"a name with a surrogate pair", [](GameSessionTest& t) { t.NameA(0, Units({'A', 0xD83D, 0xDE00})); }, false},
      {"a name of 100 units cut after a high surrogate",
       [](GameSessionTest& t) {
         ByteBuffer units;
         for (int i = 0; i < 99; ++i) units.insert(units.end(), {'x', 0});
         units.insert(units.end(), {0x3D, 0xD8});
         t.NameA(0, units);
       },
       false},
      {"a control character in record 1 only: record 0 alone is checked",
       [](GameSessionTest& t) { t.NameA(1, Units({'A', 0x01})); }, false},
      {"a table base that is not 4-aligned",
       [](GameSessionTest& t) {
         // Record 0's name pointers still lead to names from there.
         t.game.PointChainAt(kFakeTableBase + 2);
         t.game.PokeDword(kFakeTableBase + 2, *t.game.PeekDword(Record(0)));
         t.game.PokeDword(kFakeTableBase + 6, *t.game.PeekDword(Record(0) + 4));
       },
       true},
      {"a control character in name A", [](GameSessionTest& t) { t.NameA(0, Units({'A', 0x09, 'B'})); }, true},
      {"DEL in name A", [](GameSessionTest& t) { t.NameA(0, Units({'A', 0x7F})); }, true},
      {"a C1 control character", [](GameSessionTest& t) { t.NameA(0, Units({0x85, 'A'})); }, true},
      {"a high surrogate followed by a letter", [](GameSessionTest& t) { t.NameA(0, Units({0xD83D, 'A'})); }, true},
      {"a high surrogate right before the NUL", [](GameSessionTest& t) { t.NameA(0, Units({'A', 0xD83D})); }, true},
      {"a low surrogate alone", [](GameSessionTest& t) { t.NameA(0, Units({0xDE00, 'A'})); }, true},
      {"a control character in name B",
       [](GameSessionTest& t) {
         t.game.Poke(kOddNames, Units({'B', 0x1F}));
         t.game.PokeDword(Record(0) + 4, static_cast<std::int32_t>(kOddNames));
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    SetUp();  // a fresh game each case
    c.make(*this);
    operations.FillPlayerList();
    EXPECT_EQ(list.items.empty(), c.refused);
    EXPECT_EQ(state.Listed.empty(), c.refused);
  }
}

TEST_F(GameSessionTest, ATableThatTurnsStrangeAfterTheFillTakesNoWriteAndEmptiesTheList) {
  struct Case {
    const char* operation;
    std::function<void(GameSessionTest&)> run;
  };
  const Case cases[] = {
      {"paste", [](GameSessionTest& t) { t.Select(8); t.operations.PastePlayer(true); }},
      {"play-as", [](GameSessionTest& t) { t.Select(9); t.operations.PlayAsPlayer(true); }},
      {"undo", [](GameSessionTest& t) { t.operations.UndoLastWrite(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    SetUp();
    operations.FillPlayerList();
    Select(3);
    operations.CopyPlayer();
    Select(7);
    operations.PastePlayer(true);
    ASSERT_EQ(game.PeekDword(Record(7) + 0x100), FakeRecordValue(3, 0x100 / 4));
    // The game's memory changes under the list: record 0's name is no text any more.
    NameA(0, Units({'A', 0x02}));
    game.attempts.clear();
    c.run(*this);
    EXPECT_TRUE(game.attempts.empty());
    EXPECT_TRUE(list.items.empty());
    operations.UndoLastWrite();
    EXPECT_TRUE(game.attempts.empty()) << "undone on a table the list no longer shows";
  }
}

}  // namespace
}  // namespace quorvane::players
