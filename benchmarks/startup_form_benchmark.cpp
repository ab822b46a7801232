// The frame's side of the start-up benchmark: the main window's form with its tiled JPEG
// background and its six image buttons only, loaded through the frame, then the time to
// its first complete paint and the peak working set.
#include <windows.h>

#include <optional>

#include "app/process/frame_initialisation.h"
#include "app/windows/frame_services.h"
#include "benchmarks/buttons_template.h"
#include "benchmarks/sampling_profiler.h"
#include "benchmarks/startup_measure.h"
#include "program/form_ids.h"
#include "widgets/runtime_libraries.h"

int main(int argc, char** argv) {
  using namespace quorvane;
  bench::MarkPhase("main");
  // A third argument names a file for the samples of where the main thread stood.
  std::optional<bench::SamplingProfiler> profiler;
  if (argc > 3) profiler.emplace();
  // The window and its buttons only, without their handlers (the tool's handlers would
  // look for the components left out), embedded as the tool embeds its template.
  const ByteView bytes = bench::ButtonsOnlyTemplate();
  FrameStartup startup;
  startup.header.template_data = bytes.data;
  startup.header.template_length = static_cast<uint32_t>(bytes.size);
  startup.header.library_count = kRuntimeLibraryCount;
  startup.header.libraries = RuntimeLibraries();
  InitialiseFrame(startup);
  bench::MarkPhase("frame-ready");
  if (!LoadWindow(kMainWindowFormId, false)) return 1;
  bench::MarkPhase("window-loaded");
  bench::PaintEverything();
  bench::MarkPhase("painted");
  if (argc > 1) bench::ReportStartup(argv[1]);
  if (argc > 2) bench::ReportPhases(argv[2]);
  if (profiler) profiler->Write(argv[3]);
  return 0;
}
