#include "app/errors/runtime_error.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "app/state/application_state.h"
#include "app/errors/end_program.h"
#include "app/errors/error_box.h"
#include "app/errors/runtime_error_text.h"

namespace quorvane {
namespace {

RuntimeErrorHook g_hook = nullptr;

}  // namespace

RuntimeErrorHook SetRuntimeErrorHook(RuntimeErrorHook hook) {
  RuntimeErrorHook previous = g_hook;
  g_hook = hook;
  return previous;
}

void ReportError(const char* message, int32_t code) {
  ApplicationState& state = Application();
  // First, so no event reaches the program while the box is open or afterwards.
  state.event_block_count += 1;
  if (g_hook != nullptr) {
    g_hook(message, code);
    std::abort();  // a hook that returns has nothing to return to
  }
  // An error raised inside an earlier report's end sequence is not reported again. An
  // error in the cleanup of a normal end is reported: it is the first the user hears of it.
  const bool nested = std::exchange(state.error_report_begun, true);
  if (!nested) ShowErrorBox(BuildErrorBoxText(message, code));
  state.cleanup_routine = nullptr;
  EndProgram(-1);
}

void ReportRuntimeError(int32_t code) { ReportError(RuntimeErrorMessage(code), code); }

void ReportMemoryFailure(uint64_t byte_count) {
  ReportError(FormatMemoryFailureMessage(byte_count).c_str(), 0);
}

}  // namespace quorvane
