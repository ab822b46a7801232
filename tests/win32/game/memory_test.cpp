#include <gtest/gtest.h>

#include <cstring>
#include <memory>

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

// One opening of the game for every case: the session the player operations use.
std::unique_ptr<GameSession> Open(ProcessId pid) { return OpenGameSession(pid); }

TEST_F(GameMemoryTest, ReadsAndWritesDwords) {
  const auto session = Open(pid_);
  for (std::uint32_t record : {0u, 5u, 8u}) {
    for (std::uint32_t slot : {2u, 5u, 17u, 151u}) {
      EXPECT_EQ(session->ReadDword(Record(record) + slot * 4), static_cast<std::int32_t>(standin::RecordValue(record, slot)));
    }
  }
  ASSERT_TRUE(session->WriteValue({Record(2) + 0x14, 4}, static_cast<std::uint32_t>(-123456)));
  EXPECT_EQ(game_.ReadDword(Record(2) + 0x14), static_cast<std::uint32_t>(-123456));
  // Neighbours untouched.
  EXPECT_EQ(game_.ReadDword(Record(2) + 0x10), standin::RecordValue(2, 4));
  EXPECT_EQ(game_.ReadDword(Record(2) + 0x18), standin::RecordValue(2, 6));
}

TEST_F(GameMemoryTest, ReadsAndWritesByteRuns) {
  const auto session = Open(pid_);
  const auto name_address = static_cast<GameAddress>(*session->ReadDword(Record(standin::kChineseRecord) + 4));
  const ByteBuffer name = session->ReadBytes(name_address, 200);
  ASSERT_EQ(name.size(), 200u);
  const ByteBuffer expected = Units(std::u16string(u"明") + u'\0');
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), name.begin()));

  // A 2-byte write at the career slot changes those two bytes only.
  ASSERT_TRUE(session->WriteValue({standin::kCareerPlayerSlotAddress, 2}, 0x1234));
  EXPECT_EQ(game_.ReadBytes(standin::kCareerPlayerSlotAddress - 2, 6),
            (std::vector<std::uint8_t>{0xC5, 0xC5, 0x34, 0x12, 0xC5, 0xC5}));

  const ByteBuffer record = session->ReadBytes(Record(7), kRecordSize);
  ASSERT_EQ(record.size(), kRecordSize);
  std::uint32_t last = 0;
  std::memcpy(&last, record.data() + kRecordSize - 4, 4);
  EXPECT_EQ(last, standin::RecordValue(7, 151));

  // Counts no buffer of this process can hold fail like any read, without ending it.
  for (std::uint32_t huge : {0x80000000u, 0xFFFFFFFFu}) EXPECT_TRUE(session->ReadBytes(Record(7), huge).empty());
}

TEST_F(GameMemoryTest, ABlockReadGivesWhatReadsOfEachRecordGive) {
  const auto session = Open(pid_);
  const ByteBuffer block = session->ReadBytes(Record(0), 8 * kRecordSize);
  ASSERT_EQ(block.size(), 8 * kRecordSize);
  for (std::uint32_t record = 0; record < 8; ++record) {
    SCOPED_TRACE(record);
    const ByteBuffer alone = Open(pid_)->ReadBytes(Record(record), kRecordSize);
    ASSERT_EQ(alone.size(), kRecordSize);
    EXPECT_TRUE(std::equal(alone.begin(), alone.end(), block.begin() + record * kRecordSize));
  }
  // The opening stays usable after a read that failed (page zero is never mapped).
  EXPECT_TRUE(session->ReadBytes(0x00000010, 200).empty());
  EXPECT_EQ(session->ReadBytes(Record(2), 4).size(), 4u);
}

TEST_F(GameMemoryTest, ASessionKnowsWhichProcessItIsOpenOn) {
  const auto session = Open(pid_);
  ASSERT_TRUE(session->Game());
  EXPECT_EQ(session->Game()->id, pid_);
  EXPECT_NE(session->Game()->created, 0u);
  EXPECT_EQ(Open(pid_)->Game(), session->Game()) << "two openings of one process are one game";
  // The game started again is another process, whatever identifier the system gives it.
  ASSERT_TRUE(game_.Restart());
  const auto again = Open(static_cast<ProcessId>(game_.id()));
  ASSERT_TRUE(again->Game());
  EXPECT_NE(again->Game(), session->Game());
}

TEST_F(GameMemoryTest, AGameThatExitsWhileOpenedFailsEveryLaterRead) {
  const auto session = Open(pid_);
  ASSERT_EQ(session->ReadBytes(Record(1), 8).size(), 8u);
  ASSERT_TRUE(game_.RequestExit());
  EXPECT_TRUE(session->ReadBytes(Record(1), 8).empty());
  EXPECT_FALSE(session->ReadDword(Record(1)));
  EXPECT_FALSE(session->WriteValue({Record(1) + 8, 4}, 1));
}

// Page zero is never mapped, under the emulator too.
TEST_F(GameMemoryTest, PageZeroCanBeNeitherReadNorWritten) {
  const auto session = Open(pid_);
  EXPECT_FALSE(session->ReadDword(0x0000001B));
  EXPECT_TRUE(session->ReadBytes(0x00000010, 200).empty());
  EXPECT_FALSE(session->WriteValue({0x0000001B, 4}, 1));
  const ByteBuffer ones(8, 1);
  EXPECT_FALSE(session->WriteBytes(0x00000010, ByteView(ones.data(), ones.size())));
}

TEST_F(GameMemoryUnmappedReadTest, TheTopOfMemoryCannotBeRead) { EXPECT_FALSE(Open(pid_)->ReadDword(0xFFFFFFF0)); }

TEST_F(GameMemoryEdgeTest, ReadIntoUnreadableMemoryGivesAnEmptyBuffer) {
  const auto session = Open(pid_);
  // Record 3's name A lies 24 bytes before memory the game has not made readable.
  const auto name_address = static_cast<GameAddress>(*session->ReadDword(Record(3)));
  ASSERT_EQ(name_address, standin::kEdgeNameAddress);
  EXPECT_TRUE(session->ReadBytes(name_address, 200).empty());
  // The name itself is there: a read that stays inside the page succeeds.
  const ByteBuffer short_read = session->ReadBytes(name_address, 24);
  ASSERT_EQ(short_read.size(), 24u);
  EXPECT_EQ(WideBytesToText(short_read), "EdgeName");
}

TEST_F(GameMemoryTest, AGameThatIsGoneCannotBeReadOrWritten) {
  const GameAddress slot = Record(1) + 8;
  ASSERT_TRUE(Open(pid_)->ReadDword(slot));
  ASSERT_TRUE(game_.RequestExit());
  const auto session = Open(pid_);
  EXPECT_FALSE(session->ReadDword(slot));
  EXPECT_TRUE(session->ReadBytes(slot, 4).empty());
  EXPECT_FALSE(session->WriteValue({slot, 4}, 1));
}

// -1 (a window without owner) and 0 (never attached) must not reach this process's own
// memory through the current-process pseudo-handle.
TEST(GameMemory, ProcessIdsMinusOneAndZeroAreRefused) {
  volatile std::int32_t own_value = 0x12345678;
  const auto own_address =
      static_cast<GameAddress>(reinterpret_cast<std::uintptr_t>(const_cast<std::int32_t*>(&own_value)));
  for (ProcessId pid : {-1, 0}) {
    SCOPED_TRACE(pid);
    const auto session = Open(pid);
    EXPECT_FALSE(session->Game());
    EXPECT_FALSE(session->ReadDword(own_address));
    EXPECT_TRUE(session->ReadBytes(own_address, 4).empty());
    EXPECT_FALSE(session->WriteValue({own_address, 4}, 7));
    EXPECT_EQ(own_value, 0x12345678);
  }
}

}  // namespace
}  // namespace quorvane::game
