// The main window of the tool with only its window and its six image buttons (the other
// component types are built elsewhere), events left out: a program to look at and to
// screenshot. Runs until the window is closed.
#include <windows.h>

#include <vector>

#include "app/process/frame_initialisation.h"
#include "app/state/event_handler.h"
#include "app/windows/frame_services.h"
#include "program/embedded_template.h"
#include "program/form_ids.h"
#include "template/component_type_id.h"
#include "template/unit_record.h"
#include "template/window_template.h"
#include "tests/win32/support/test_template.h"
#include "widgets/runtime_libraries.h"

namespace {

using namespace quorvane;


}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  InitialiseFrame(test::StartupOver(test::MainWindowButtonsOnlyTemplate(), nullptr, kRuntimeLibraryCount,
                                    RuntimeLibraries()));
  if (!LoadWindow(kMainWindowFormId, false)) return 1;
  RunMessageLoop();
  return 0;
}
