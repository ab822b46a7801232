/*
 * Treats every caller as the main thread, so nothing needs relaying, and teardown only clears the
 * OLE flag.
 */
#include "app/errors/platform_teardown.h"

namespace quorvane {

bool OnMainThread(const ApplicationState&) { return true; }

void RelayEndToMainThread(ApplicationState&, int32_t) {}

void ReleasePlatformObjects(ApplicationState& state) { state.ole_initialised = false; }

}  // namespace quorvane
