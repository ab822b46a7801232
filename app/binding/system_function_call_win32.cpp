#include "app/binding/system_function_call.h"

#include "app/state/application_state.h"
#include "app/binding/checked_call.h"
#include "app/errors/runtime_error.h"
#include "app/binding/system_function_binder.h"
#include "app/binding/system_library_loader.h"

namespace quorvane {
namespace {

// Code that calls system functions before the frame is initialised (a test of one
// layer, for instance) gets the program's own table through the system loader.
void PrepareProgramTableWhenUnset(ApplicationState& state) {
  if (state.library_loader != nullptr || state.system_functions.count() != 0) return;
  state.library_loader = &TheSystemLibraryLoader();
  PrepareSystemFunctionArrays(state, kSystemFunctionTable.data(), kSystemFunctionTable.size());
}

}  // namespace

uint32_t CallAddressChecked(void* function, const uint32_t* words, uint32_t count) {
  uint32_t result = 0;
  int32_t stack_delta = 0;
  quorvane_call_checked(function, words, count, &result, &stack_delta);
  if (stack_delta != 0) ReportRuntimeError(6);
  return result;
}

uint32_t CallSystemFunctionWords(uint32_t index, const uint32_t* words, uint32_t count) {
  ApplicationState& state = Application();
  PrepareProgramTableWhenUnset(state);
  return CallAddressChecked(BindSystemFunction(state, index), words, count);
}

}  // namespace quorvane
