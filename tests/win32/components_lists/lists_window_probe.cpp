// Shows the list test form until it is closed (Esc), for looking at it by eye and for
// screenshots.
#include <windows.h>

#include "app/windows/frame_services.h"
#include "tests/win32/components_lists/list_forms.h"
#include "widgets/list_commands.h"
#include "app/live_windows/component.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using namespace quorvane;
  InitialiseFrame(test::ListsStartup());
  if (!LoadWindow(test::kListForm, false)) return 1;
  // A longer list, as the player list shows it.
  if (auto* list = reinterpret_cast<Component*>(SystemNotify(2006, test::kListForm, test::kPlayers))) {
    AddListItem(list->hwnd(), "4.   球员 名字");
    for (int i = 5; i < 14; ++i) AddListItem(list->hwnd(), std::to_string(i) + ".   Player " + std::to_string(i));
  }
  if (auto* edit = reinterpret_cast<Component*>(SystemNotify(2006, test::kListForm, test::kSearch))) {
    ::SetWindowTextA(edit->hwnd(), "Kobe");
  }
  RunMessageLoop();
  return 0;
}
