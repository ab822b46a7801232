/*
 * Calls a system function, by address or by table index, with its arguments as 32-bit words, and
 * turns a nonzero stack delta after the call into run-time error 6.
 */
#include "app/system_function_call.h"

#include "app/application_state.h"
#include "app/checked_call.h"
#include "app/runtime_error.h"
#include "app/system_function_binder.h"

namespace quorvane {

uint32_t CallAddressChecked(void* function, const uint32_t* words, uint32_t count) {
  uint32_t result = 0;
  int32_t stack_delta = 0;
  quorvane_call_checked(function, words, count, &result, &stack_delta);
  if (stack_delta != 0) ReportRuntimeError(6);
  return result;
}

uint32_t CallSystemFunctionWords(uint32_t index, const uint32_t* words, uint32_t count) {
  return CallAddressChecked(BindSystemFunction(Application(), index), words, count);
}

}  // namespace quorvane
