// Quorvane's entry routine: prepare the frame over the embedded template, load the main
// window and run the message loop; the exit code is the quit message's.
#include <windows.h>

#include <cfloat>

#include "app/state/application_state.h"
#include "app/errors/end_program.h"
#include "app/process/frame_initialisation.h"
#include "app/windows/frame_services.h"
#include "app/process/service_table.h"
#include "program/embedded_template.h"
#include "program/form_ids.h"
#include "program/player_file_keys.h"
#include "program/program_handlers.h"
#include "program/undo_keys.h"
#include "widgets/runtime_libraries.h"

namespace {

using namespace quorvane;

void ProgramCleanup() {}

// The main window's keys: the write history's, then player files'.
bool HandleProgramKeys(const MSG& msg) { return HandleUndoKeys(msg) || HandlePlayerFileKeys(msg); }

FrameStartup ProgramStartup() {
  FrameStartup startup;
  ProgramHeader& header = startup.header;
  header.handlers = &ProgramHandlerTable();
  header.template_data = EmbeddedTemplateData();
  header.template_length = EmbeddedTemplateLength();
  header.library_count = kRuntimeLibraryCount;
  header.libraries = RuntimeLibraries();
  return startup;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const ServiceTable& services = Services();
  static const FrameStartup startup = ProgramStartup();
  services.auxiliary_call(kAuxInitialiseFrame, reinterpret_cast<intptr_t>(&startup), 0);
  _fpreset();
  services.auxiliary_call(kAuxSetCleanupRoutine, reinterpret_cast<intptr_t>(&ProgramCleanup), 0);
  SetProgramMessageFilter(&HandleProgramKeys);
  services.load_start_window(kMainWindowFormId);
  services.run_message_loop();
  // The normal end: the end sequence, then the quit message's code.
  ApplicationState& state = Application();
  RunEndSequence(state);
  return state.last_message_code;
}
