// The frame's invisible tool window: it owns modal forms and forms kept out of the
// taskbar, and carries an end of the program requested on another thread (message
// 0x83E7, word parameter = exit code) to the main thread.
#pragma once

#include <windows.h>

namespace quorvane {

constexpr UINT kRelayEndProgram = 0x83E7;

HWND CreateRelayWindow();

}  // namespace quorvane
