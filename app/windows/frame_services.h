// The frame's window-side services (Win32): loading windows, the message loop,
// SystemNotify for the components, and the program's property access.
#pragma once

#include <windows.h>

#include <cstdint>

#include "app/state/application_state.h"
#include "template/unit_id.h"

namespace quorvane {

// The single entry from libraries and components into the frame.
intptr_t SystemNotify(int32_t code, intptr_t first, intptr_t second);

// Creates the window of form `window_id`, or brings an existing one forward. A modal
// load runs a nested message loop until the window is gone. False when the form is
// unknown or its window could not be created.
bool LoadWindow(UnitId window_id, bool modal);

// LoadWindow for the start window; a failure is the run-time error "载入启动窗口失败".
void LoadStartWindow(UnitId window_id);

// Runs the message loop until the quit message; returns at once when no window is live.
void RunMessageLoop();

// The message loop in normal mode (until the quit message) or modal mode (until
// ModalWindowId is 0 or a quit message waits).
void RunMessageLoopIn(bool modal);

// Pre-translation of a retrieved message by the window objects from its window up the
// parent chain; true when one consumed it.
bool PreTranslateFrameMessage(MSG& msg);

// A filter of the program's own: the message loop and ProcessPendingMessages show it each
// retrieved message before the windows' pre-translation, and a message it returns true for
// goes no further.
using ProgramMessageFilter = bool (*)(const MSG& msg);

// Installs `filter` (null: none) for every message loop from now on.
void SetProgramMessageFilter(ProgramMessageFilter filter);

// Retrieves and dispatches messages until the queue is empty or the quit message is next,
// each through the program's filter and the pre-translation as the message loop does.
void ProcessPendingMessages();

// A window of the set (component 0 or the window's own id) or one of its components
// was destroyed.
void ReportDestroyed(UnitId window_id, UnitId component_id);

}  // namespace quorvane
