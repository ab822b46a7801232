// Shows the picture test form for a look or a screenshot, then ends:
//   show_picture_form.exe [SECONDS]   (default 20)
#include <windows.h>

#include <cstdlib>

#include "app/windows/frame_services.h"
#include "tests/win32/components_picbox/picture_forms.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR command_line, int) {
  using namespace quorvane;
  const int seconds = command_line != nullptr && *command_line != '\0' ? std::atoi(command_line) : 20;
  InitialiseFrame(test::PictureStartup());
  if (!LoadWindow(test::kPictureForm, false)) return 1;
  const DWORD end = ::GetTickCount() + static_cast<DWORD>(seconds) * 1000;
  while (static_cast<LONG>(end - ::GetTickCount()) > 0) {
    ProcessPendingMessages();
    ::Sleep(20);
  }
  return 0;
}
