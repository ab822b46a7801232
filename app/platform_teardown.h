// The parts of the end sequence that touch the operating system.
#pragma once

#include <cstdint>

#include "app/application_state.h"

namespace quorvane {

// Called on a thread other than the main thread: sends the end to the relay window,
// whose handler ends the program on the main thread, and returns true. False on the
// main thread (or when there is nothing to relay to).
bool RelayEndToMainThread(ApplicationState& state, int32_t exit_code);

// Destroys the application icons and the relay window, then uninitialises OLE.
void ReleasePlatformObjects(ApplicationState& state);

}  // namespace quorvane
