#include "app/errors/end_program.h"

#include <utility>

#include "app/errors/platform_teardown.h"
#include "app/errors/process_exit.h"

namespace quorvane {

void RunEndSequence(ApplicationState& state) {
  state.event_block_count += 1;
  state.cleanup_begun = true;
  // The template data goes; windows still open stay until the process exits.
  state.windows = LoadedWindowSet{};
  // Cleared before it runs, so an end requested from inside it does not run it again.
  if (CleanupRoutine cleanup = std::exchange(state.cleanup_routine, nullptr)) cleanup();
  for (size_t i = 0; i < state.libraries.size(); ++i) {
    const LibraryDescriptor* library = state.libraries[i];
    if (library != nullptr && library->notify != nullptr) {
      library->notify(kLibraryNotifyEnd, i < state.library_data.size() ? state.library_data[i] : 0, 0);
    }
  }
  state.libraries.clear();
  state.library_data.clear();
  // A library bound for several indices was loaded once per index and is freed as often.
  SystemFunctionArrays& arrays = state.system_functions;
  for (LoadedModule& module : arrays.module_handles) module.reset();  // index order
  arrays = SystemFunctionArrays{};
  // The constant regions stay registered: a block freed after this point must still be
  // recognised as constant.
  state.library_search_prefix.clear();
  ReleasePlatformObjects(state);
}

void EndProgram(int32_t exit_code) {
  ApplicationState& state = Application();
  if (!OnMainThread(state)) {
    // No event is delivered from here on, also not while the main thread takes the end.
    state.event_block_count += 1;
    RelayEndToMainThread(state, exit_code);
  } else {
    RunEndSequence(state);
  }
  ExitProcessWithCode(static_cast<uint32_t>(exit_code));
}

}  // namespace quorvane
