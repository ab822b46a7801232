// The frame's side of the start-up benchmark: the main window's form with its tiled JPEG
// background and its six image buttons only, loaded through the frame, then the time to
// its first complete paint and the peak working set.
#include <windows.h>

#include <vector>

#include "app/frame_initialisation.h"
#include "app/frame_services.h"
#include "benchmarks/startup_measure.h"
#include "tests/win32/support/test_template.h"
#include "ui/forms/form_ids.h"
#include "widgets/runtime_libraries.h"

int main(int argc, char** argv) {
  using namespace quorvane;
  // The window and its buttons only, without their handlers (the tool's handlers would
  // look for the components left out).
  std::vector<uint8_t> bytes = test::MainWindowButtonsOnlyTemplate();
  if (bytes.empty()) return 1;
  const FrameStartup startup = test::StartupOver(std::move(bytes), nullptr, kRuntimeLibraryCount, RuntimeLibraries());
  InitialiseFrame(startup);
  if (!LoadWindow(kMainWindowFormId, false)) return 1;
  bench::PaintEverything();
  if (argc > 1) bench::ReportStartup(argv[1]);
  return 0;
}
