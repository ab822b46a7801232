#include "program/player_file_keys.h"

#include <windowsx.h>

#include <optional>
#include <utility>

#include "handles/unique_handle.h"
#include "text/gbk_text.h"
#include "program/form_ids.h"
#include "program/main_window_keys.h"
#include "program/backups.h"
#include "program/player_file_commands.h"
#include "program/roster_commands.h"

namespace quorvane {
namespace {

enum MenuCommand : UINT { kNoCommand = 0, kSaveCommand = 1, kOpenCommand = 2, kSaveRosterCommand = 3, kOpenRosterCommand = 4,
                         kOpenBackupsCommand = 5 };

// Runs what a menu entry or a key asked for.
void Run(MenuCommand command) {
  if (command == kSaveCommand) SavePlayerFile();
  if (command == kOpenCommand) OpenPlayerFile();
  if (command == kSaveRosterCommand) SaveRosterFile();
  if (command == kOpenRosterCommand) OpenRosterFile();
  if (command == kOpenBackupsCommand) OpenBackupFolder();
}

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
  ::AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
  // The list needs the game and at least one player shown.
  const UINT roster_state = MF_STRING | (ListShownAndGameFound() ? MF_ENABLED : MF_GRAYED);
  ::AppendMenuW(menu.get(), roster_state, kSaveRosterCommand, WideFromGbk("保存名单...").c_str());
  ::AppendMenuW(menu.get(), roster_state, kOpenRosterCommand, WideFromGbk("打开名单...").c_str());
  ::AppendMenuW(menu.get(), MF_STRING, kOpenBackupsCommand, WideFromGbk("打开备份文件夹").c_str());
  HWND main = MainWindowPart(0);
  const auto chosen = static_cast<UINT>(::TrackPopupMenuEx(
      menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, screen.x, screen.y,
      main, nullptr));
  Run(static_cast<MenuCommand>(chosen));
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

// The item at `client` (a point in the list's client area); nothing below the last item or
// outside the list. LB_ITEMFROMPOINT gives 16 bits of the index: in a list of more items, the
// item is the one from the top of the view on whose index ends in those bits.
std::optional<WPARAM> ItemAtPoint(HWND list, POINT client) {
  const LRESULT hit = ::SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
  if (HIWORD(hit) != 0) return std::nullopt;
  const LRESULT top = ::SendMessageW(list, LB_GETTOPINDEX, 0, 0);
  if (top < 0) return std::nullopt;
  return static_cast<WPARAM>(top) + ((LOWORD(hit) - static_cast<WPARAM>(top)) & 0xFFFF);
}

// A right click selects the item under the pointer before its menu opens, as lists do, so that
// both entries act on the player the user pointed at; below the last item the selection
// stays. The list's own selection event follows, as after a left click.
void SelectItemUnderRightClick(HWND list, LPARAM client_point) {
  const POINT client = {GET_X_LPARAM(client_point), GET_Y_LPARAM(client_point)};
  const std::optional<WPARAM> item = ItemAtPoint(list, client);
  if (!item || ::SendMessageW(list, LB_GETCURSEL, 0, 0) == static_cast<LRESULT>(*item)) return;
  if (::SendMessageW(list, LB_SETCURSEL, *item, 0) == LB_ERR) return;
  // LB_SETCURSEL tells the form nothing; the notification a click sends does.
  ::SendMessageW(::GetParent(list), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(list), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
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

// Ctrl+S or Ctrl+O, and with Shift the list's (never with Alt); kNoCommand for anything else.
MenuCommand FileKeyCommand(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || !KeyHeld(VK_CONTROL) || KeyHeld(VK_MENU)) return kNoCommand;
  const bool shift = KeyHeld(VK_SHIFT);
  if (msg.wParam == 'S') return shift ? kSaveRosterCommand : kSaveCommand;
  if (msg.wParam == 'O') return shift ? kOpenRosterCommand : kOpenCommand;
  return kNoCommand;
}

}  // namespace

bool HandlePlayerFileKeys(const MSG& msg) {
  if (IsListRightClick(msg)) {
    SelectItemUnderRightClick(msg.hwnd, msg.lParam);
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
  } else {
    Run(command);
  }
  return true;
}

}  // namespace quorvane
