/*
 * Checks how the game is found and attached to, using StandinGame processes started with different
 * command-line options. AttachToGame and RenewPlayerTable leave their results in the global
 * Attachment, which the tests compare with what the started process itself reports or with a copy
 * taken earlier. Because that state is global, the fixture resets it before each of its cases.
 * Cases that depend on reading the game's memory begin with a skip for systems where that does not
 * work.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_attach.h"
#include "game/opened_game.h"
#include "standin/roster.h"
#include "tests/win32/support/standin_game.h"
#include "tests/win32/support/wine_pace.h"

namespace quorvane::game {
namespace {

using test::StandinGame;

// Window handles carry only 32 significant bits even in 64-bit Windows, so the narrowing loses
// nothing and the result compares directly with Attachment.GameWindow.
std::int32_t AsInt(HWND window) {
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window));
}

BOOL CALLBACK CollectVisibleGameWindow(HWND window, LPARAM context) {
  // Zeroed so that a failed call leaves an empty string, which matches neither test below.
  char class_name[256] = {};
  char title[256] = {};
  ::GetClassNameA(window, class_name, 255);
  ::GetWindowTextA(window, title, 255);
  if (::IsWindowVisible(window) && std::string(class_name) == "nba2k11" &&
      std::string(title).find("NBA 2K11") != std::string::npos) {
    reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
  }
  // TRUE keeps the enumeration going, so further matches are collected too; FALSE would end it at
  // this window.
  return TRUE;
}

// The test's own view of the desktop: visible windows of the game's class whose title
// contains the game's name, in EnumWindows order.
std::vector<HWND> VisibleGameWindows() {
  std::vector<HWND> found;
  ::EnumWindows(CollectVisibleGameWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The attachment as the program starts, taken before any case (or its SetUp) touches it.
const AttachmentState kAttachmentAtStart = Attachment;

class GameAttachTest : public ::testing::Test {
 protected:
  void SetUp() override { Attachment = AttachmentState{}; }
};

// Looks at the copy taken at start-up, not at Attachment, so the result does not depend on which
// cases ran before.
TEST(GameAttach, NothingIsKnownBeforeTheFirstAttach) {
  EXPECT_EQ(kAttachmentAtStart.GameWindow, 0);
  EXPECT_EQ(kAttachmentAtStart.GameProcessId, 0);
  EXPECT_EQ(kAttachmentAtStart.RosterPointer, 0);
  EXPECT_EQ(kAttachmentAtStart.PlayerTableBase, 0);
  EXPECT_EQ(kAttachmentAtStart.CareerPlayerSlot, 0);
}

TEST_F(GameAttachTest, OneAttachFindsARunningGame) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  StandinGame game = StandinGame::Start(L"--players 4");
  ASSERT_TRUE(game.ready());
  AttachToGame();
  const auto windows = game.Windows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(Attachment.GameWindow, AsInt(windows[0]));
  EXPECT_EQ(Attachment.GameProcessId, static_cast<std::int32_t>(game.id()));
  // Attachment keeps addresses as signed numbers, and one from 0x80000000 up would be negative
  // there. The cast compares the bit patterns.
  EXPECT_EQ(static_cast<std::uint32_t>(Attachment.RosterPointer),
            game.ReadDword(standin::kRosterPointerAddress));
  EXPECT_EQ(static_cast<std::uint32_t>(Attachment.PlayerTableBase), game.PlayerTableBase());
  EXPECT_EQ(Attachment.CareerPlayerSlot, 0x0507EB38);
}

// The class must match in full and in case, while the title need only contain the name in the
// right case: extra text after it is accepted. Only window, process id and the untouched slot are
// checked, so no memory access is needed.
TEST_F(GameAttachTest, OnlyAVisibleWindowWithExactClassAndTitleIsTheGame) {
  const struct {
    const wchar_t* arguments;
    bool found;
  } cases[] = {
      {L"--title \"NBA 2K11\"", true},
      {L"--title \"NBA 2K11 and more\"", true},
      {L"--title \"nba 2k11\"", false},
      {L"--class NBA2K11", false},
      {L"--hidden", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "stand-in " << std::string(c.arguments, c.arguments + wcslen(c.arguments)));
    // SetUp runs once for the whole case, not per round. Without this reset the rounds that find
    // nothing would still see the process id of an earlier round and fail the check for 0.
    Attachment = AttachmentState{};
    StandinGame game = StandinGame::Start(std::wstring(L"--players 2 ") + c.arguments);
    ASSERT_TRUE(game.ready());
    AttachToGame();
    if (c.found) {
      EXPECT_EQ(Attachment.GameWindow, AsInt(game.Windows().at(0)));
      EXPECT_EQ(Attachment.GameProcessId, static_cast<std::int32_t>(game.id()));
    } else {
      EXPECT_EQ(Attachment.GameWindow, -1);
      EXPECT_EQ(Attachment.GameProcessId, 0);  // nothing else changes
      EXPECT_EQ(Attachment.CareerPlayerSlot, 0);
    }
  }
}

// An empty text is contained in every title, so a plain substring test would accept any window
// here.
TEST_F(GameAttachTest, BothCriteriaEmptyFindNothing) {
  EXPECT_EQ(FindGameWindow("", ""), 0);
}

TEST_F(GameAttachTest, OfTwoGameWindowsTheFirstEnumeratedWins) {
  StandinGame game = StandinGame::Start(L"--players 2 --second-window");
  ASSERT_TRUE(game.ready());
  // The expected order is taken from an enumeration of the test's own, since which of the two
  // windows comes first is not known beforehand.
  const auto windows = VisibleGameWindows();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(FindGameWindow("nba2k11", "NBA 2K11"), AsInt(windows[0]));
  // The other one is a match too: found once the pattern names only it.
  char title[256] = {};
  ::GetWindowTextA(windows[1], title, 255);
  // The quotes are not part of the title, so a plain substring search could not match this
  // pattern. The expectation rests on FindGameWindow giving a quoted title a meaning of its own.
  EXPECT_EQ(FindGameWindow("nba2k11", std::string("'") + title + "'"), AsInt(windows[1]));
}

TEST_F(GameAttachTest, AGameThatExitsKeepsTheLastAttachment) {
  StandinGame game = StandinGame::Start(L"--players 2");
  ASSERT_TRUE(game.ready());
  AttachToGame();
  ASSERT_GT(Attachment.GameWindow, 0);
  // A copy is needed because the second AttachToGame writes to the same global. After the exit
  // only GameWindow may differ from it.
  const AttachmentState attached = Attachment;

  ASSERT_TRUE(game.RequestExit());
  AttachToGame();
  EXPECT_EQ(Attachment.GameWindow, -1);
  EXPECT_EQ(Attachment.GameProcessId, attached.GameProcessId);
  EXPECT_EQ(Attachment.RosterPointer, attached.RosterPointer);
  EXPECT_EQ(Attachment.PlayerTableBase, attached.PlayerTableBase);
  EXPECT_EQ(Attachment.CareerPlayerSlot, attached.CareerPlayerSlot);
  // Opening a session on the old process id still yields an object; it is the read that fails.
  EXPECT_FALSE(OpenGameSession(Attachment.GameProcessId)->ReadDword(static_cast<GameAddress>(Attachment.PlayerTableBase) + 8))
      << "the process is gone";
}

TEST_F(GameAttachTest, ARestartedGameIsAttachedByTheNextCall) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  StandinGame game = StandinGame::Start(L"--players 2");
  ASSERT_TRUE(game.ready());
  AttachToGame();
  const AttachmentState before = Attachment;
  ASSERT_EQ(before.GameProcessId, static_cast<std::int32_t>(game.id()));

  ASSERT_TRUE(game.Restart());
  AttachToGame();
  EXPECT_EQ(Attachment.GameProcessId, static_cast<std::int32_t>(game.id()));
  EXPECT_NE(Attachment.GameProcessId, before.GameProcessId);
  EXPECT_EQ(Attachment.GameWindow, AsInt(game.Windows().at(0)));
  EXPECT_EQ(static_cast<std::uint32_t>(Attachment.PlayerTableBase), game.PlayerTableBase());
  // Offset 8 is the third 4-byte slot of record 0, hence RecordValue(0, 2). The read succeeds only
  // if the new process id and the new table base belong together.
  EXPECT_EQ(OpenGameSession(Attachment.GameProcessId)->ReadValue({static_cast<GameAddress>(Attachment.PlayerTableBase) + 8, 4}),
            standin::RecordValue(0, 2));
}

// The table base is read 0x1C bytes past the roster pointer. With -1 the sum wraps round,
// 0xFFFFFFFF + 0x1C = 0x1B, and with 0 it is 0x1C. Both lie in page zero, which is never mapped,
// so the read fails and gives -1, while the pointer itself is stored as read.
TEST_F(GameAttachTest, ABrokenRosterPointerGivesATableBaseOfMinusOne) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  for (const wchar_t* pointer : {L"-1", L"0"}) {
    SCOPED_TRACE(testing::Message() << "roster pointer " << (pointer[0] == L'-' ? "-1" : "0"));
    Attachment = AttachmentState{};
    StandinGame game = StandinGame::Start(std::wstring(L"--players 2 --roster-pointer ") + pointer);
    ASSERT_TRUE(game.ready());
    AttachToGame();
    EXPECT_GT(Attachment.GameWindow, 0);
    EXPECT_EQ(Attachment.RosterPointer, pointer[0] == L'-' ? -1 : 0);
    EXPECT_EQ(Attachment.PlayerTableBase, -1);  // read at 0x1B (or 0x1C): nothing there
  }
}

TEST_F(GameAttachTest, RenewingTheTableFollowsThePointerChainAgainThroughTheSession) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  StandinGame game = StandinGame::Start(L"--players 2");
  ASSERT_TRUE(game.ready());
  AttachToGame();
  const AttachmentState attached = Attachment;
  ASSERT_EQ(static_cast<std::uint32_t>(attached.PlayerTableBase), game.PlayerTableBase());

  // The game loads another roster: its pointer now leads to a structure whose table base
  // is elsewhere (the start of the roster pointer's own region, which holds zeros).
  constexpr std::uint32_t kOtherStructure = 0x05160000;
  constexpr std::uint32_t kOtherTable = 0x0A0B0C0D;
  // The bytes are in little-endian order: 0D 0C 0B 0A is kOtherTable, and 00 00 16 05 in the next
  // write is kOtherStructure.
  ASSERT_TRUE(game.WriteBytes(kOtherStructure + standin::kPlayerTableOffset, {0x0D, 0x0C, 0x0B, 0x0A}));
  ASSERT_TRUE(game.WriteBytes(standin::kRosterPointerAddress, {0x00, 0x00, 0x16, 0x05}));
  EXPECT_EQ(Attachment.PlayerTableBase, attached.PlayerTableBase) << "nothing renews it but a call";
  // A tick that misses the game's window leaves the game what it is: the renewal still reads.
  Attachment.GameWindow = -1;
  const auto session = OpenGameSession(Attachment.GameProcessId);
  EXPECT_EQ(RenewPlayerTable(*session), static_cast<std::int32_t>(kOtherTable));
  EXPECT_EQ(Attachment.RosterPointer, static_cast<std::int32_t>(kOtherStructure));
  EXPECT_EQ(Attachment.PlayerTableBase, static_cast<std::int32_t>(kOtherTable));
  EXPECT_EQ(Attachment.GameProcessId, attached.GameProcessId);

  // A chain that cannot be followed gives -1, as an attach does.
  ASSERT_TRUE(game.WriteBytes(standin::kRosterPointerAddress, {0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(RenewPlayerTable(*session), -1);
  EXPECT_EQ(Attachment.RosterPointer, -1);

  // A session open on no game reads nothing and changes nothing.
  ASSERT_TRUE(game.WriteBytes(standin::kRosterPointerAddress, {0x00, 0x00, 0x16, 0x05}));
  // The valid pointer is put back first, so a renewal that did reach the game would set
  // RosterPointer to 0x05160000. That it is still -1 shows nothing was written.
  EXPECT_EQ(RenewPlayerTable(*OpenGameSession(0)), -1);
  EXPECT_EQ(Attachment.RosterPointer, -1);
}

// The failure value is -1, which differs from the 0 that Attachment holds before any attach.
TEST(GetWindowProcessId, AWindowWithoutOwnerGivesMinusOne) {
  EXPECT_EQ(GetWindowProcessId(0x7FFFFFF0), -1);
  EXPECT_EQ(GetWindowProcessId(0), -1);
}

}  // namespace
}  // namespace quorvane::game
