#include "program/player_file_keys.h"

#include <utility>

#include "handles/unique_handle.h"
#include "text/gbk_text.h"
#include "program/form_ids.h"
#include "program/main_window_keys.h"
#include "program/player_file_commands.h"

namespace quorvane {
namespace {

enum MenuCommand : UINT { kNoCommand = 0, kSaveCommand = 1, kOpenCommand = 2 };

// The player list's live window.
HWND PlayerList() { return MainWindowPart(kPlayerListUnitId); }

// Shows the menu at `screen` and runs what was chosen.
void RunContextMenu(POINT screen) {
  const UniqueMenu menu(::CreatePopupMenu());
  if (!menu.valid()) return;
  // Both need a player: without one the items are shown but cannot be chosen.
  const UINT state = MF_STRING | (PlayerChosenAndGameFound() ? MF_ENABLED : MF_GRAYED);
  ::AppendMenuW(menu.get(), state, kSaveCommand, WideFromGbk("导出球员...").c_str());
  ::AppendMenuW(menu.get(), state, kOpenCommand, WideFromGbk("导入球员...").c_str());
  HWND main = MainWindowPart(0);
  const auto chosen = static_cast<UINT>(::TrackPopupMenuEx(
      menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, screen.x, screen.y,
      main, nullptr));
  if (chosen == kSaveCommand) SavePlayerFile();
  if (chosen == kOpenCommand) OpenPlayerFile();
}

// Where a menu asked for from the keyboard opens: under the selected item when it is in
// view, else at the list's top left corner.
POINT KeyboardMenuPoint(HWND list) {
  RECT item = {};
  const LRESULT selection = ::SendMessageW(list, LB_GETCURSEL, 0, 0);
  RECT client = {};
  ::GetClientRect(list, &client);
  POINT point = {client.left + 8, client.top + 8};
  if (selection >= 0 && ::SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(selection),
                                       reinterpret_cast<LPARAM>(&item)) != LB_ERR &&
      item.bottom > client.top && item.top < client.bottom) {
    point = {item.left + 8, item.bottom};
  }
  ::ClientToScreen(list, &point);
  return point;
}

// A right click on the list, while the tool is not busy with a modal window or blocked events.
bool IsListRightClick(const MSG& msg) {
  if (msg.message != WM_RBUTTONUP) return false;
  HWND list = PlayerList();
  return list != nullptr && msg.hwnd == list && MainWindowTakesInput();
}

bool IsMenuKey(const MSG& msg) {
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_APPS) return true;
  return msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F10 && KeyHeld(VK_SHIFT) && !KeyHeld(VK_CONTROL);
}

// Ctrl+S or Ctrl+O (neither Alt nor Shift held); kNoCommand for anything else.
MenuCommand FileKeyCommand(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || !KeyHeld(VK_CONTROL) || KeyHeld(VK_MENU) || KeyHeld(VK_SHIFT)) return kNoCommand;
  if (msg.wParam == 'S') return kSaveCommand;
  if (msg.wParam == 'O') return kOpenCommand;
  return kNoCommand;
}

}  // namespace

bool HandlePlayerFileKeys(const MSG& msg) {
  if (IsListRightClick(msg)) {
    // The menu takes the activation; the click itself is done with.
    RunContextMenu(msg.pt);
    return true;
  }
  const MenuCommand command = FileKeyCommand(msg);
  const bool menu_key = IsMenuKey(msg);
  if ((command == kNoCommand && !menu_key) || !MainWindowKeysActNow()) return false;
  if (IsKeyRepeat(msg)) return true;
  if (menu_key) {
    HWND list = PlayerList();
    if (list != nullptr) RunContextMenu(KeyboardMenuPoint(list));
  } else if (command == kSaveCommand) {
    SavePlayerFile();
  } else {
    OpenPlayerFile();
  }
  return true;
}

}  // namespace quorvane
