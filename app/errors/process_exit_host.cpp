/*
 * Ends the process through _Exit, which skips atexit handlers and static destructors.
 */
#include <cstdlib>

#include "app/errors/process_exit.h"

namespace quorvane {

void ExitProcessWithCode(uint32_t exit_code) { std::_Exit(static_cast<int>(exit_code)); }

}  // namespace quorvane
