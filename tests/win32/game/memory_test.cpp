#include <gtest/gtest.h>

#include <cstring>

#include "game/game_memory.h"
#include "game/opened_game.h"
#include "game/wide_text.h"
#include "standin/roster.h"
#include "tests/win32/game/utf16_units.h"
#include "tests/win32/support/standin_game.h"
#include "tests/win32/support/wine_pace.h"

namespace quorvane::game {
namespace {

using standin::kRecordSize;
using test::StandinGame;

class GameMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override { StartGame(L"--players 8"); }

  void StartGame(const wchar_t* arguments) {
    QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
    game_ = StandinGame::Start(arguments);
    ASSERT_TRUE(game_.ready());
    const auto base = game_.PlayerTableBase();
    ASSERT_TRUE(base);
    table_ = *base;
    pid_ = static_cast<ProcessId>(game_.id());
  }

  GameAddress Record(std::uint32_t index) const { return table_ + kRecordSize * index; }

  StandinGame game_;
  GameAddress table_ = 0;
  ProcessId pid_ = 0;
};

// Record 3's name A lies at the end of a page with nothing mapped after it. The stand-in
// refuses to start where such a read would not fail.
class GameMemoryEdgeTest : public GameMemoryTest {
 protected:
  void SetUp() override {
    QUORVANE_SKIP_WHERE_UNMAPPED_MEMORY_READS();
    StartGame(L"--players 8 --edge-name 3");
  }
};

// A plain game, for the cases that need a read of memory it never mapped to fail.
class GameMemoryUnmappedReadTest : public GameMemoryTest {
 protected:
  void SetUp() override {
    QUORVANE_SKIP_WHERE_UNMAPPED_MEMORY_READS();
    GameMemoryTest::SetUp();
  }
};

TEST_F(GameMemoryTest, ReadsAndWritesDwords) {
  for (std::uint32_t record : {0u, 5u, 8u}) {
    for (std::uint32_t slot : {2u, 5u, 17u, 151u}) {
      EXPECT_EQ(static_cast<std::uint32_t>(ReadGameDword(pid_, Record(record) + slot * 4)),
                standin::RecordValue(record, slot));
    }
  }
  ASSERT_TRUE(WriteGameDword(pid_, Record(2) + 0x14, -123456));
  EXPECT_EQ(game_.ReadDword(Record(2) + 0x14), static_cast<std::uint32_t>(-123456));
  // Neighbours untouched.
  EXPECT_EQ(game_.ReadDword(Record(2) + 0x10), standin::RecordValue(2, 4));
  EXPECT_EQ(game_.ReadDword(Record(2) + 0x18), standin::RecordValue(2, 6));

}

TEST_F(GameMemoryTest, ReadsAndWritesByteRuns) {
  const auto name_address = static_cast<GameAddress>(ReadGameDword(pid_, Record(standin::kChineseRecord) + 4));
  const ByteBuffer name = ReadGameBytes(pid_, name_address, 200);
  ASSERT_EQ(name.size(), 200u);
  const ByteBuffer expected = Units(std::u16string(u"明") + u'\0');
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), name.begin()));

  // A 2-byte write at the career slot changes those two bytes only.
  ASSERT_TRUE(WriteGameBytes(pid_, standin::kCareerPlayerSlotAddress, ByteBuffer{0x34, 0x12}));
  EXPECT_EQ(game_.ReadBytes(standin::kCareerPlayerSlotAddress - 2, 6),
            (std::vector<std::uint8_t>{0xC5, 0xC5, 0x34, 0x12, 0xC5, 0xC5}));

  const ByteBuffer record = ReadGameBytes(pid_, Record(7), kRecordSize);
  ASSERT_EQ(record.size(), kRecordSize);
  std::uint32_t last = 0;
  std::memcpy(&last, record.data() + kRecordSize - 4, 4);
  EXPECT_EQ(last, standin::RecordValue(7, 151));

  // Counts no buffer of this process can hold fail like any read, without ending it.
  for (std::uint32_t huge : {0x80000000u, 0xFFFFFFFFu}) EXPECT_TRUE(ReadGameBytes(pid_, Record(7), huge).empty());
}

TEST_F(GameMemoryTest, OneOpeningReadsWhatReadsOfTheirOwnRead) {
  OpenedGame opened(pid_);
  // A block of records in one read, and each of its records on its own.
  const ByteBuffer block = opened.ReadBytes(Record(0), 8 * kRecordSize);
  ASSERT_EQ(block.size(), 8 * kRecordSize);
  for (std::uint32_t record = 0; record < 8; ++record) {
    SCOPED_TRACE(record);
    const ByteBuffer alone = ReadGameBytes(pid_, Record(record), kRecordSize);
    ASSERT_EQ(alone.size(), kRecordSize);
    EXPECT_TRUE(std::equal(alone.begin(), alone.end(), block.begin() + record * kRecordSize));
  }
  const auto name_address = static_cast<GameAddress>(ReadGameDword(pid_, Record(standin::kChineseRecord) + 4));
  EXPECT_EQ(opened.ReadBytes(name_address, 200), ReadGameBytes(pid_, name_address, 200));
  for (std::uint32_t huge : {0x80000000u, 0xFFFFFFFFu}) EXPECT_TRUE(opened.ReadBytes(Record(7), huge).empty());
  // The opening stays usable after a read that failed (page zero is never mapped).
  EXPECT_TRUE(opened.ReadBytes(0x00000010, 200).empty());
  EXPECT_EQ(opened.ReadBytes(Record(2), 4).size(), 4u);
}

TEST_F(GameMemoryTest, AGameThatExitsWhileOpenedFailsEveryLaterRead) {
  OpenedGame opened(pid_);
  ASSERT_EQ(opened.ReadBytes(Record(1), 8).size(), 8u);
  ASSERT_TRUE(game_.RequestExit());
  EXPECT_TRUE(opened.ReadBytes(Record(1), 8).empty());
  EXPECT_TRUE(opened.ReadBytes(Record(1), 8).empty());
}

TEST_F(GameMemoryTest, MemoryTheGameNeverMappedCannotBeWritten) {
  EXPECT_FALSE(WriteGameDword(pid_, 0x0000001B, 1));
  EXPECT_FALSE(WriteGameBytes(pid_, 0x00000010, ByteBuffer(8, 1)));
}

// Page zero is never mapped, under the emulator too.
TEST_F(GameMemoryTest, PageZeroCannotBeRead) {
  EXPECT_EQ(ReadGameDword(pid_, 0x0000001B), -1);
  EXPECT_TRUE(ReadGameBytes(pid_, 0x00000010, 200).empty());
}

TEST_F(GameMemoryUnmappedReadTest, TheTopOfMemoryCannotBeRead) {
  EXPECT_EQ(ReadGameDword(pid_, 0xFFFFFFF0), -1);
}

TEST_F(GameMemoryEdgeTest, ReadIntoUnreadableMemoryGivesAnEmptyBuffer) {
  // Record 3's name A lies 24 bytes before memory the game has not made readable.
  const auto name_address = static_cast<GameAddress>(ReadGameDword(pid_, Record(3)));
  ASSERT_EQ(name_address, standin::kEdgeNameAddress);
  EXPECT_TRUE(ReadGameBytes(pid_, name_address, 200).empty());
  // The name itself is there: a read that stays inside the page succeeds.
  const ByteBuffer short_read = ReadGameBytes(pid_, name_address, 24);
  ASSERT_EQ(short_read.size(), 24u);
  EXPECT_EQ(WideBytesToText(short_read), "EdgeName");

  // Through one opening alike: the whole range or nothing.
  OpenedGame opened(pid_);
  EXPECT_TRUE(opened.ReadBytes(name_address, 200).empty());
  EXPECT_EQ(opened.ReadBytes(name_address, 24), short_read);
}

TEST_F(GameMemoryTest, AGameThatIsGoneCannotBeReadOrWritten) {
  const GameAddress slot = Record(1) + 8;
  ASSERT_NE(ReadGameDword(pid_, slot), -1);
  ASSERT_TRUE(game_.RequestExit());
  EXPECT_EQ(ReadGameDword(pid_, slot), -1);
  EXPECT_TRUE(ReadGameBytes(pid_, slot, 4).empty());
  EXPECT_FALSE(WriteGameDword(pid_, slot, 1));
  EXPECT_FALSE(WriteGameBytes(pid_, slot, ByteBuffer(4, 1)));
}

// -1 (a window without owner) and 0 (never attached) must not reach this process's own
// memory through the current-process pseudo-handle.
TEST(GameMemory, ProcessIdsMinusOneAndZeroAreRefused) {
  volatile std::int32_t own_value = 0x12345678;
  const auto own_address =
      static_cast<GameAddress>(reinterpret_cast<std::uintptr_t>(const_cast<std::int32_t*>(&own_value)));
  for (ProcessId pid : {-1, 0}) {
    SCOPED_TRACE(pid);
    EXPECT_EQ(ReadGameDword(pid, own_address), -1);
    EXPECT_TRUE(ReadGameBytes(pid, own_address, 4).empty());
    EXPECT_FALSE(WriteGameDword(pid, own_address, 7));
    EXPECT_FALSE(WriteGameBytes(pid, own_address, ByteBuffer(4, 7)));
    EXPECT_TRUE(OpenedGame(pid).ReadBytes(own_address, 4).empty());
    EXPECT_EQ(own_value, 0x12345678);
  }
}

}  // namespace
}  // namespace quorvane::game
