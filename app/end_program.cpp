#include "app/end_program.h"

#include <utility>

#include "app/process_exit.h"

namespace quorvane {

void RunEndSequence(ApplicationState& state) {
  state.event_block_count += 1;
  state.cleanup_begun = true;
  // Cleared before it runs, so an end requested from inside it does not run it again.
  if (CleanupRoutine cleanup = std::exchange(state.cleanup_routine, nullptr)) cleanup();
  // A library bound for several indices was loaded once per index and is freed as often.
  SystemFunctionArrays& arrays = state.system_functions;
  for (LoadedModule& module : arrays.module_handles) module.reset();  // index order
  arrays = SystemFunctionArrays{};
  // The constant regions stay registered: a block freed after this point must still be
  // recognised as constant.
}

void EndProgram(int32_t exit_code) {
  RunEndSequence(Application());
  ExitProcessWithCode(static_cast<uint32_t>(exit_code));
}

}  // namespace quorvane
