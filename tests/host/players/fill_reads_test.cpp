// The fill's reads: one opening of the game, the table in blocks of records, the names
// through pages; and the same items as reading every pointer and every name on its own.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "players/game_block_reads.h"
#include "players/player_item_text.h"
#include "players/player_operations.h"
#include "players/player_record.h"
#include "tests/host/players/fake_game.h"
#include "tests/host/players/fake_list_box.h"

namespace quorvane::players {
namespace {

using Items = std::vector<std::string>;
constexpr std::uint32_t kRecordSize = 0x260;

// What a fill gives: the items and what it keeps of each record.
struct Filled {
  Items items;
  std::vector<GameAddress> pointers;  // name A and name B of each item
};

// The fill as it reads without a read session: each pointer and each name a read of its own.
Filled PerReadFill(FakeGame& game) {
  Filled filled;
  for (std::uint32_t index = 0; index < 100000; ++index) {
    const GameAddress record = PlayerRecordAddress(game.table_base, kRecordSize, index);
    const auto a = static_cast<GameAddress>(game.ReadDword(RecordElementAddress(record, kNameAElement)).value_or(-1));
    const auto b = static_cast<GameAddress>(game.ReadDword(RecordElementAddress(record, kNameBElement)).value_or(-1));
    const std::string name_a = game.NameText(game.ReadBytes(a, kNameReadBytes));
    const std::string name_b = game.NameText(game.ReadBytes(b, kNameReadBytes));
    if (name_a.empty() && name_b.empty()) break;
    filled.items.push_back(FormatPlayerItemText(index, name_a, name_b));
    filled.pointers.push_back(a);
    filled.pointers.push_back(b);
  }
  return filled;
}

Filled OperationsFill(FakeGame& game) {
  PlayerState state;
  FakeListBox list;
  FakeSearchBox search;
  PlayerOperations(state, list, search, game).FillPlayerList();
  Filled filled;
  filled.items = list.Items();
  for (const ListedPlayer& listed : state.Listed) {
    filled.pointers.push_back(listed.name_a_pointer);
    filled.pointers.push_back(listed.name_b_pointer);
  }
  EXPECT_EQ(state.Listed.size(), filled.items.size());
  return filled;
}

// Points name `which` (0 for A, 1 for B) of record `index` at `address`.
void PointName(FakeGame& game, std::uint32_t index, std::uint32_t which, GameAddress address) {
  game.PokeDword(PlayerRecordAddress(game.table_base, kRecordSize, index) + 4 * which,
                 static_cast<std::int32_t>(address));
}

// Puts `name` at `address` (mapping its pages first) and points name `which` of `index` at it.
void PlaceName(FakeGame& game, std::uint32_t index, std::uint32_t which, GameAddress address, const std::string& name) {
  const ByteBuffer units = FakeWideName(name);
  game.Map(address, static_cast<std::uint32_t>(units.size()));
  game.Poke(address, units);
  PointName(game, index, which, address);
}

std::vector<FakePlayer> NumberedPlayers(std::uint32_t count) {
  std::vector<FakePlayer> players;
  for (std::uint32_t n = 0; n < count; ++n) players.push_back({"A" + std::to_string(n), "B" + std::to_string(n)});
  return players;
}

// A table of `count` numbered players whose readable pages end at kRegionEnd, `last_lead`
// bytes into record count - 1 (8 takes in both its name pointers, 4 only name A's).
constexpr GameAddress kRegionEnd = 0x05300000;
void TableEndingInsideRecord(FakeGame& game, std::uint32_t count, std::uint32_t last_lead) {
  game.table_base = kRegionEnd - (count - 1) * kRecordSize - last_lead;
  game.PointChainAt(game.table_base);
  game.Map(game.table_base, kRegionEnd - game.table_base);
  game.Map(kFakeNamesBase, count * 2 * kNameReadBytes);
  for (std::uint32_t n = 0; n < count; ++n) {
    for (std::uint32_t which = 0; which < 2; ++which) {
      const GameAddress name = kFakeNamesBase + (2 * n + which) * kNameReadBytes;
      game.Poke(name, FakeWideName((which == 0 ? "A" : "B") + std::to_string(n)));
      PointName(game, n, which, name);  // a pointer past the region's end stays unwritten
    }
  }
}

constexpr GameAddress kPage = 0x05600000;  // mapped alone: the page after it is not
constexpr GameAddress kPageEnd = kPage + 0x1000;

TEST(FillReads, TheBlockFillGivesTheItemsOfTheFillThatReadsEachValueOnItsOwn) {
  struct Case {
    const char* fixture;
    std::function<void(FakeGame&)> lay_out;
    std::size_t items;  // what the fixture is meant to give
  };
  const Case cases[] = {
      {"one-name players, unreadable and empty names, Chinese names",
       [](FakeGame& game) {
         BuildPlayerTable(game, {{"Adams", "Aaron"},
                                 {"", "OnlyB"},
                                 {"OnlyA", ""},
                                 {std::nullopt, "NoA"},
                                 {"NoB", std::nullopt},
                                 {"\xD2\xA6", "\xC3\xF7"},
                                 {"\xC5\xB7\xC4\xB7", ""},
                                 {"Smith", "\xB2\xE2\xCA\xD4"}});
       },
       8},
      {"names cut by an unreadable page, and names across two readable pages",
       [](FakeGame& game) {
         BuildPlayerTable(game, NumberedPlayers(8));
         game.Map(kPage, 0x1000);
         PlaceName(game, 1, 1, kPageEnd - 100, "Cut");         // the 200-byte read crosses the edge
         PlaceName(game, 2, 0, kPageEnd - 198, "CutBy2");      // by two bytes
         PlaceName(game, 3, 0, kPageEnd - 200, "\xD2\xA6");    // ends right at the edge: read
         PlaceName(game, 4, 0, kPageEnd - 100, "BothCut");     // both names cut: the table ends
         PlaceName(game, 4, 1, kPageEnd - 60, "Cut too");
         game.Map(0x05700000, 0x2000);
         PlaceName(game, 0, 0, 0x05701000 - 6, "Straddles");  // two readable pages
         PlaceName(game, 0, 1, 0x05701000 - 200, "\xC3\xF7");
       },
       4},
      {"name pointers into unreadable pages, and past the top of memory",
       [](FakeGame& game) {
         BuildPlayerTable(game, NumberedPlayers(8));
         game.Map(kPage, 0x1000);
         PointName(game, 1, 0, kUnmappedAddress);
         PointName(game, 2, 1, kPageEnd);  // the page right after a readable one
         PointName(game, 3, 0, 0);
         PointName(game, 4, 1, 0xFFFFFFFFu);
         // The top page and page 0 are readable here: a read that wrapped would succeed.
         game.Map(0, 0x1000);
         game.Map(0xFFFFF000u, 0x1000);
         PlaceName(game, 5, 0, 0xFFFFFFFFu - 150, "Wraps");
         PlaceName(game, 6, 1, 0xFFFFFFFFu - 199, "TopEnd");  // its last byte is the last of memory
       },
       8},
      {"a nameless record after a readable one",
       [](FakeGame& game) { BuildPlayerTable(game, {{"A0", "B0"}, {"", ""}, {"A2", "B2"}}); }, 1},
      {"a nameless record at the start of a second block",
       [](FakeGame& game) {
         std::vector<FakePlayer> players = NumberedPlayers(300);
         players[256] = {"", ""};
         BuildPlayerTable(game, players);
       },
       256},
      {"a record whose names are both unreadable, last of a block",
       [](FakeGame& game) {
         std::vector<FakePlayer> players = NumberedPlayers(300);
         players[255] = {std::nullopt, std::nullopt};
         BuildPlayerTable(game, players);
       },
       255},
      {"three blocks and more", [](FakeGame& game) { BuildPlayerTable(game, NumberedPlayers(600)); }, 600},
      {"the table's last record at the end of a mapped region, inside a block",
       [](FakeGame& game) { TableEndingInsideRecord(game, 300, kRecordSize); }, 300},
      {"the region ends right after the last record's name pointers",
       [](FakeGame& game) { TableEndingInsideRecord(game, 300, 8); }, 300},
      {"the region ends between the last record's two name pointers",
       [](FakeGame& game) { TableEndingInsideRecord(game, 300, 4); }, 300},
      {"the region ends with the first block", [](FakeGame& game) { TableEndingInsideRecord(game, 256, 8); }, 256},
      {"the region holds one record", [](FakeGame& game) { TableEndingInsideRecord(game, 1, 8); }, 1},
      {"an unreadable page inside the table",
       [](FakeGame& game) {
         BuildPlayerTable(game, NumberedPlayers(40));
         // The page holding record 20's name pointers holds those of records 14 to 19 too.
         game.Unmap(PlayerRecordAddress(kFakeTableBase, kRecordSize, 20), 1);
       },
       14},
      {"nothing mapped", [](FakeGame&) {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    FakeGame game;
    c.lay_out(game);
    const Filled per_read = PerReadFill(game);
    const Filled filled = OperationsFill(game);
    EXPECT_EQ(per_read.items.size(), c.items);
    EXPECT_EQ(filled.items, per_read.items);
    EXPECT_EQ(filled.pointers, per_read.pointers);
  }
}

TEST(FillReads, AFillOrAFindOpensTheGameOnceAndReadsNoPageTwice) {
  FakeGame game;
  BuildPlayerTable(game, NumberedPlayers(600));
  PlayerState state;
  FakeListBox list;
  FakeSearchBox search;
  PlayerOperations operations(state, list, search, game);
  struct Case {
    const char* operation;
    void (*run)(PlayerOperations&);
  };
  const Case cases[] = {{"fill", [](PlayerOperations& o) { o.FillPlayerList(); }},
                        {"find", [](PlayerOperations& o) { o.FindPlayers(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    game.openings = game.closings = 0;
    game.session_reads.clear();
    c.run(operations);
    EXPECT_EQ(state.Listed.size(), 600u);
    EXPECT_EQ(game.openings, 1u);
    EXPECT_EQ(game.closings, 1u);
    std::set<GameAddress> pages;
    for (const auto& [address, count] : game.session_reads) {
      if (count != kGamePageSize) continue;
      EXPECT_TRUE(pages.insert(address).second) << "page " << address << " read twice";
    }
    // Three blocks, the last cut short by the table's end, and the 1,200 names' 59 pages.
    EXPECT_LT(game.session_reads.size(), 200u);
  }
}

TEST(FillReads, AGameThatExitsMidFillEndsTheFillAsFailedReadsDo) {
  FakeGame whole;
  BuildPlayerTable(whole, NumberedPlayers(600));
  const Items all = OperationsFill(whole).items;
  for (std::size_t reads : {0u, 1u, 2u, 3u, 10u, 40u, 60u}) {
    SCOPED_TRACE(reads);
    FakeGame game = whole;
    game.openings = game.closings = 0;
    game.exits_after_reads = reads;
    const Items items = OperationsFill(game).items;
    EXPECT_EQ(game.closings, game.openings);
    ASSERT_LT(items.size(), all.size());
    if (items.empty()) continue;
    const std::size_t last = items.size() - 1;
    EXPECT_TRUE(std::equal(items.begin(), items.begin() + last, all.begin())) << "an item that is not the game's";
    // The last record may have lost the name whose page was read after the exit, as an
    // unreadable name does.
    const std::string n = std::to_string(last);
    EXPECT_TRUE(items[last] == all[last] || items[last] == FormatPlayerItemText(last, "A" + n, "") ||
                items[last] == FormatPlayerItemText(last, "", "B" + n))
        << items[last];
  }
}

// The page reader against one read of the same range.
TEST(GamePageReader, GivesWhatOneReadOfTheRangeGives) {
  FakeGame game;
  game.Map(kPage, 0x1000);
  game.Map(0x05700000, 0x3000);
  game.Map(0, 0x1000);
  game.Map(0xFFFFF000u, 0x1000);
  for (std::uint32_t at = 0; at < 0x3000; at += 4) game.PokeDword(0x05700000 + at, static_cast<std::int32_t>(at * 7 + 1));
  for (std::uint32_t at = 0; at < 0x1000; at += 4) game.PokeDword(0xFFFFF000u + at, static_cast<std::int32_t>(at + 5));
  struct Case {
    GameAddress address;
    std::uint32_t count;
    bool read;
  };
  const Case cases[] = {
      {kPage + 16, 200, true},
      {kPageEnd - 200, 200, true},
      {kPageEnd - 199, 200, false},  // one byte on the missing page
      {kPageEnd, 4, false},
      {0x05700FF0, 0x2000, true},  // three pages
      {0x05700000, 0x3001, false},
      {0xFFFFFFFFu - 199, 200, true},
      {0xFFFFFFFFu - 150, 200, false},  // past 2^32, where page 0 is readable
      {0xFFFFFFFFu, 4, false},
      {kUnmappedAddress, 200, false},
  };
  for (const std::size_t capacity : {std::size_t{1}, std::size_t{2}, GamePageReader::kDefaultPageCapacity}) {
    const auto session = game.OpenReadSession();
    GamePageReader pages(*session, capacity);
    for (int pass = 0; pass < 2; ++pass) {  // the second from the pages held, where they fit
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.address << " count " << c.count << " capacity " << capacity);
        const ByteBuffer expected = game.ReadBytes(c.address, c.count);
        EXPECT_EQ(expected.empty(), !c.read);
        EXPECT_EQ(pages.Read(c.address, c.count), expected);
      }
    }
  }
}

TEST(GamePageReader, ARangeWhosePagesAreForgottenMidwayKeepsItsBytes) {
  FakeGame game;
  game.Map(0x05700000, 0x3000);
  for (std::uint32_t at = 0; at < 0x3000; at += 4) game.PokeDword(0x05700000 + at, static_cast<std::int32_t>(at * 7 + 1));
  const auto session = game.OpenReadSession();
  GamePageReader pages(*session, 2);
  pages.Read(0x05700000, 4);
  pages.Read(0x05702000, 4);  // two pages held: the reader is full
  // The first page is held; reading the second makes the reader forget the first.
  EXPECT_EQ(pages.Read(0x05700FF0, 0x20), game.ReadBytes(0x05700FF0, 0x20));
}

}  // namespace
}  // namespace quorvane::players
