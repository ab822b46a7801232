/*
 * Creates the process-wide state on first use and sets up its system-function slots. The overload
 * that takes two name arrays pairs them into a temporary table and hands that to the other
 * overload, which does the work.
 */
#include "app/state/application_state.h"

#include "app/state/frame_constants.h"
#include "app/state/process_heap.h"

namespace quorvane {

ApplicationState& Application() {
  // Deliberately leaked: module handles and blocks are released by the end sequence,
  // never by a static destructor running after it.
  static ApplicationState* const state = [] {
    auto* s = new ApplicationState;
    s->heap = ProcessHeapHandle();
    s->constant_regions.push_back(FrameConstantRegion());
    return s;
  }();
  return *state;
}

void PrepareSystemFunctionArrays(ApplicationState& state, const SystemFunctionEntry* table,
                                 size_t count) {
  SystemFunctionArrays& arrays = state.system_functions;
  arrays.module_handles.clear();
  // Clearing first destroys the old LoadedModule objects, which frees their modules; resize alone
  // would keep those already in the slots.
  arrays.module_handles.resize(count);
  arrays.bound_addresses.assign(count, nullptr);
  arrays.library_names.clear();
  arrays.function_names.clear();
  for (size_t i = 0; i < count; ++i) {
    // A null name is stored as an empty text, so readers of these arrays get a valid pointer.
    arrays.library_names.push_back(table[i].library_name != nullptr ? table[i].library_name : "");
    arrays.function_names.push_back(table[i].function_name != nullptr ? table[i].function_name : "");
  }
}

void PrepareSystemFunctionArrays(ApplicationState& state, const char* const* library_names,
                                 const char* const* function_names, size_t count) {
  std::vector<SystemFunctionEntry> table(count);
  for (size_t i = 0; i < count; ++i) table[i] = {library_names[i], function_names[i]};
  // The temporary table ends here, but only its text pointers were copied; the texts themselves
  // must outlive the state.
  PrepareSystemFunctionArrays(state, table.data(), count);
}

}  // namespace quorvane
