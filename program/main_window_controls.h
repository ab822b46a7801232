// The main window's components as the player operations reach them: their live windows,
// looked up through the frame's services.
#pragma once

#include <windows.h>

#include "template/unit_id.h"

namespace quorvane {

// The live window of the main window's component `component` (the player list
// 球员列表, the search box 球员列表寻找); a missing one is the frame's run-time error.
HWND MainWindowComponent(UnitId component);

}  // namespace quorvane
