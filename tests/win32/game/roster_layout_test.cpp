#include <gtest/gtest.h>

#include <cstring>

#include "game/game_attach.h"
#include "game/opened_game.h"
#include "game/wide_text.h"
#include "standin/roster.h"
#include "tests/win32/support/standin_game.h"
#include "tests/win32/support/wine_pace.h"

namespace quorvane::game {
namespace {

using standin::kRecordSize;

std::u16string UnitsBefore(const ByteBuffer& bytes) {
  std::u16string units;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char16_t unit = static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    if (unit == 0) break;
    units += unit;
  }
  return units;
}

// Reads the full-size table through the game link and checks it against the roster rules:
// every value to the byte, every name as the tool's 200-byte read sees it.
TEST(StandinRoster, DefaultTableReadsBackThroughTheGameLink) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  test::StandinGame game = test::StandinGame::Start(L"");
  ASSERT_TRUE(game.ready());
  Attachment = AttachmentState{};
  AttachToGame();
  ASSERT_GT(Attachment.GameWindow, 0);

  const standin::Roster roster = standin::GenerateRoster(standin::kDefaultRosterSize);
  const auto count = static_cast<std::uint32_t>(roster.records.size());
  const auto base = static_cast<GameAddress>(Attachment.PlayerTableBase);
  const auto session = OpenGameSession(Attachment.GameProcessId);
  const ByteBuffer table = session->ReadBytes(base, count * kRecordSize);
  ASSERT_EQ(table.size(), count * kRecordSize);

  for (std::uint32_t record = 0; record < count; ++record) {
    const std::uint8_t* at = table.data() + record * kRecordSize;
    for (std::uint32_t slot = standin::kFirstValueSlot; slot < standin::kRecordDwords; ++slot) {
      std::uint32_t value = 0;
      std::memcpy(&value, at + slot * 4, 4);
      ASSERT_EQ(value, standin::RecordValue(record, slot)) << "record " << record << " slot " << slot;
    }
    const std::pair<std::uint32_t, const std::u16string*> names[] = {
        {0, &roster.records[record].name_a}, {4, &roster.records[record].name_b}};
    for (const auto& [offset, expected] : names) {
      std::uint32_t address = 0;
      std::memcpy(&address, at + offset, 4);
      const ByteBuffer bytes = session->ReadBytes(address, 200);
      ASSERT_EQ(bytes.size(), 200u) << "record " << record;
      // A name longer than 100 units is cut to what one 200-byte read holds.
      ASSERT_EQ(UnitsBefore(bytes), expected->substr(0, 100)) << "record " << record;
    }
  }
  // The tool sees only the GBK text; the accented name keeps its place holders.
  const auto name_a = static_cast<GameAddress>(*session->ReadDword(base + kRecordSize * standin::kAccentedRecord));
  EXPECT_EQ(WideBytesToText(session->ReadBytes(name_a, 200)), "Kov\xA8\xA2??i?");
}

// Names that cannot travel on a Wine command line come in a roster file.
TEST(StandinRoster, ARosterFileSetsTheNamesInTableOrder) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  standin::Roster roster;
  roster.records = {{u"王", u"治郅"}, {u"", u""}, {u"Hidden", u"After"}};
  test::TemporaryFile file(standin::FormatRosterText(roster));
  ASSERT_FALSE(file.path().empty());
  test::StandinGame game = test::StandinGame::Start(L"--roster-file \"" + file.path() + L"\"");
  ASSERT_TRUE(game.ready());
  Attachment = AttachmentState{};
  AttachToGame();
  ASSERT_GT(Attachment.GameWindow, 0);

  const auto session = OpenGameSession(Attachment.GameProcessId);
  const auto base = static_cast<GameAddress>(Attachment.PlayerTableBase);
  auto name = [&](std::uint32_t record, std::uint32_t offset) {
    const auto address = static_cast<GameAddress>(session->ReadDword(base + record * kRecordSize + offset).value_or(-1));
    return WideBytesToText(session->ReadBytes(address, 200));
  };
  EXPECT_EQ(name(0, 0), "王");
  EXPECT_EQ(name(0, 4), "治郅");
  EXPECT_EQ(name(1, 0), "");
  EXPECT_EQ(name(1, 4), "");
  EXPECT_EQ(name(2, 4), "After");
  EXPECT_EQ(session->ReadValue({base + 2 * kRecordSize + 8, 4}), standin::RecordValue(2, 2));
}

}  // namespace
}  // namespace quorvane::game
