// When the main window's own keys act: the keys of the write history and of player files.
#pragma once

#include <windows.h>

#include "template/unit_id.h"

namespace quorvane {

// The live window of a main-window unit (0: the window itself); null when there is none.
HWND MainWindowPart(UnitId unit);

// True while the main window is enabled, no modal window is open and events are not blocked:
// the main window may take the user's input.
bool MainWindowTakesInput();

// True while the main window takes input (MainWindowTakesInput), is active, and the search
// box (which keeps its own keys) does not have the focus.
bool MainWindowKeysActNow();

// True when `msg` is a repeat of a key already down: a held key acts once.
inline bool IsKeyRepeat(const MSG& msg) { return (msg.lParam & (1L << 30)) != 0; }

// True when `key` is down now (as the message being handled saw it).
inline bool KeyHeld(int key) { return ::GetKeyState(key) < 0; }

}  // namespace quorvane
