/*
 * Asks the shell to open the address with iexplore.exe; only result 2, file not found, is reported
 * as failure.
 */
#include "ui/forms/author_page.h"

#include "app/system_function_call.h"

namespace quorvane {

bool OpenAuthorPage(const char* address) {
  constexpr uint32_t kShowNormal = 1;
  constexpr uint32_t kFileNotFound = 2;
  const uint32_t result =
      CallSystemFunction(kShellExecuteA, nullptr, "open", "iexplore.exe", address, "", kShowNormal);
  return result != kFileNotFound;
}

}  // namespace quorvane
