// The end of the process: the end sequence, then the exit.
#pragma once

#include <cstdint>

#include "app/state/application_state.h"

namespace quorvane {

// Tears the state down in the frame's order: events blocked, cleanup-begun set, the
// cleanup routine run once and cleared, every module bound for a system function
// freed once per stored handle, the system-function arrays freed. Safe to run again.
void RunEndSequence(ApplicationState& state);

// The end sequence, then the process exits with `exit_code`. Does not return.
[[noreturn]] void EndProgram(int32_t exit_code);

}  // namespace quorvane
