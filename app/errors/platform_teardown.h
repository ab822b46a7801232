// The parts of the end sequence that touch the operating system.
#pragma once

#include <cstdint>

#include "app/state/application_state.h"

namespace quorvane {

// True on the thread that started the frame (and wherever no other thread can exist).
bool OnMainThread(const ApplicationState& state);

// Called on a thread other than the main thread: sends the end to the relay window, whose
// handler ends the program on the main thread.
void RelayEndToMainThread(ApplicationState& state, int32_t exit_code);

// Destroys the application icons and the relay window, then uninitialises OLE.
void ReleasePlatformObjects(ApplicationState& state);

}  // namespace quorvane
