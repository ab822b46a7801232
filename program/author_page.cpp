/*
 * Starts iexplore.exe through the shell with the address as its parameters, and reduces the
 * shell's numeric result to a bool.
 */
#include "program/author_page.h"

#include "app/binding/system_function_call.h"
#include "program/shell_execute_result.h"

namespace quorvane {

bool OpenAuthorPage(const char* address) {
  constexpr uint32_t kShowNormal = 1;
  const uint32_t result =
      CallSystemFunction(kShellExecuteA, nullptr, "open", "iexplore.exe", address, "", kShowNormal);
  return ShellExecuteSucceeded(result);
}

}  // namespace quorvane
