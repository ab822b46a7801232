// The game link reaches the system only through the frame's by-name binding: after one
// attach and one use of every kind of transfer of a session, each table index the game link relies on is
// bound, and the functions the program binds twice were bound as separate indices.
#include <gtest/gtest.h>

#include "app/state/application_state.h"
#include "app/state/system_function_table.h"
#include "game/game_attach.h"
#include "game/opened_game.h"
#include "game/hex_text.h"
#include "game/wide_text.h"
#include "tests/win32/support/standin_game.h"
#include "tests/win32/support/wine_pace.h"

namespace quorvane::game {
namespace {

TEST(GameLinkBindingTest, EveryGameAccessGoesThroughItsTableIndex) {
  QUORVANE_SKIP_WITHOUT_CROSS_PROCESS_MEMORY();
  auto game = test::StandinGame::Start(L"--players 4");
  ASSERT_TRUE(game.ready());

  AttachToGame();
  ASSERT_GT(Attachment.GameWindow, 0);
  const auto record = static_cast<GameAddress>(Attachment.PlayerTableBase);
  const auto session = OpenGameSession(Attachment.GameProcessId);
  ASSERT_TRUE(session->Game());
  EXPECT_EQ(RenewPlayerTable(*session), Attachment.PlayerTableBase);
  const std::optional<std::int32_t> value = session->ReadDword(record + 8);
  ASSERT_TRUE(value);
  ASSERT_TRUE(session->WriteValue({record + 8, 4}, static_cast<std::uint32_t>(*value)));
  const ByteBuffer name = session->ReadBytes(static_cast<GameAddress>(*session->ReadDword(record)), 200);
  ASSERT_EQ(name.size(), 200u);
  const ByteBuffer two{1, 2};
  ASSERT_TRUE(session->WriteBytes(record + 8, ByteView(two.data(), two.size())));
  EXPECT_FALSE(WideBytesToText(name).empty());
  EXPECT_EQ(HexTextToInt("260"), 0x260);

  const auto& bound = Application().system_functions.bound_addresses;
  ASSERT_EQ(bound.size(), kSystemFunctionCount);
  for (SystemFunctionIndex index :
       {kCloseHandle, kEnumWindows, kIsWindowVisible, kGetWindowTextA, kGetClassNameA,
        kGetWindowThreadProcessId, kLoadLibraryA, kGetProcAddress, kOpenProcess, kGetProcessTimes,
        kReadProcessMemory, kReadProcessMemorySecond, kWriteProcessMemory,
        kWriteProcessMemorySecond, kWideCharToMultiByte, kWideCharToMultiByteSecond}) {
    EXPECT_NE(bound[index], nullptr) << "index " << index << " was never bound";
  }
  // Functions the game link does not use stay unbound.
  for (SystemFunctionIndex index : {kCreateToolhelp32Snapshot, kVirtualQueryEx, kShellExecuteA}) {
    EXPECT_EQ(bound[index], nullptr) << "index " << index;
  }
}

}  // namespace
}  // namespace quorvane::game
