/*
 * Answers both teardown calls without any system call: the end is not relayed, and releasing only
 * clears the OLE flag.
 */
#include "app/platform_teardown.h"

namespace quorvane {

bool RelayEndToMainThread(ApplicationState&, int32_t) { return false; }

void ReleasePlatformObjects(ApplicationState& state) { state.ole_initialised = false; }

}  // namespace quorvane
