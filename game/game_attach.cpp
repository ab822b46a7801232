/*
 * Locates the game's window, derives its process from that window and follows the pointer chain to
 * the player table. AttachToGame runs all these steps and opens the process for itself;
 * RenewPlayerTable repeats only the chain through a session the caller already holds. Both leave
 * their results in the shared Attachment, overwriting the previous addresses.
 */
#include "game/game_attach.h"

#include <cstring>
#include <memory>
#include <vector>

#include "game/game_layout.h"
#include "game/game_session.h"
#include "game/hex_text.h"
#include "game/opened_game.h"
#include "game/player_table_chain.h"
#include "game/system_calls.h"
#include "game/wide_text.h"
#include "game/window_match.h"

namespace quorvane::game {

AttachmentState Attachment;

namespace {

// Each text is read into a buffer of this size with one byte less as the maximum count.
constexpr int kWindowTextBuffer = 256;

// Serves both the title and the class name, since the two system calls share a signature. The
// zeroed buffer makes a call that writes nothing yield an empty string.
std::string ReadWindowText(HWND window, int (*read)(HWND, LPSTR, int)) {
  char buffer[kWindowTextBuffer] = {};
  read(window, buffer, kWindowTextBuffer - 1);
  return std::string(buffer, strnlen(buffer, kWindowTextBuffer));
}

BOOL CALLBACK CollectVisibleWindow(HWND window, LPARAM context) {
  auto& records = *reinterpret_cast<std::vector<WindowRecord>*>(context);
  if (sys::IsWindowVisible(window)) {
    WindowRecord record;
    // Handles are carried as 32-bit integers throughout, and GetWindowProcessId widens them back
    // with sign extension.
    record.handle = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(window));
    record.title = ReadWindowText(window, sys::GetWindowTextA);
    record.class_name = ReadWindowText(window, sys::GetClassNameA);
    records.push_back(std::move(record));
  }
  return TRUE;  // every window is visited
}

// Converts at every call, so nothing is cached: "1C" becomes 28.
GameAddress HexAddress(const char* text) { return static_cast<GameAddress>(HexTextToInt(text)); }

PlayerTableChainPlaces ChainPlaces() {
  return {HexAddress(kRosterPointerAddressText), HexAddress(kPlayerTableOffsetText)};
}

}  // namespace

std::int32_t FindGameWindow(std::string_view class_name, std::string_view title_pattern) {
  if (class_name.empty() && title_pattern.empty()) return 0;
  std::vector<WindowRecord> records;
  // EnumWindows returns only after the last callback, so passing the address of a local vector is
  // sound.
  sys::EnumWindows(CollectVisibleWindow, reinterpret_cast<LPARAM>(&records));
  return FirstMatchingWindow(records, class_name, title_pattern);
}

std::int32_t GetWindowProcessId(std::int32_t window) {
  DWORD process_id = 0;
  sys::GetWindowThreadProcessId(reinterpret_cast<HWND>(static_cast<std::intptr_t>(window)),
                                &process_id);
  // process_id stays 0 when the call fails, and that 0 is what becomes -1.
  return process_id == 0 ? -1 : static_cast<std::int32_t>(process_id);
}

GameLink AttachToGame() {
  Attachment.GameWindow = FindGameWindow(kGameWindowClass, kGameWindowTitle);
  // Leaves before the process identifier and addresses are touched; only GameWindow has changed by
  // now.
  if (Attachment.GameWindow <= 0) return {};
  Attachment.GameProcessId = GetWindowProcessId(Attachment.GameWindow);
  auto opened = std::make_unique<OpenedGame>(Attachment.GameProcessId);
  GameLink link{GameLink::State::kOpened, Attachment.GameProcessId, 0};
  if (!opened->Game()) {
    link.state = GameLink::State::kNotOpened;
    // The error must be copied out here, because opened is moved into the session below and is
    // null afterwards.
    link.open_error = opened->OpenError();
  }
  GameSession session(std::move(opened), &WideBytesToText);
  // Runs after a failed opening too, so the chain's result replaces both addresses in either case.
  const PlayerTableChain chain = FollowPlayerTableChain(session, ChainPlaces());
  Attachment.RosterPointer = chain.roster_pointer;
  Attachment.PlayerTableBase = chain.table_base;
  // Stores the address itself; the index held there is not read here.
  Attachment.CareerPlayerSlot = HexTextToInt(kCareerPlayerSlotText);
  return link;
}

std::int32_t RenewPlayerTable(GameSession& session) {
  if (!session.Game()) return Attachment.PlayerTableBase;
  const PlayerTableChain chain = FollowPlayerTableChain(session, ChainPlaces());
  Attachment.RosterPointer = chain.roster_pointer;
  Attachment.PlayerTableBase = chain.table_base;
  return Attachment.PlayerTableBase;
}

}  // namespace quorvane::game
