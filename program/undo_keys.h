// Ctrl+Z takes back the newest paste or play-as, Ctrl+Y (or Ctrl+Shift+Z) applies the newest
// one taken back again, while the main window is active and its search box (which keeps its
// own text undo) does not have the focus, and never while the help window is open.
#pragma once

#include <windows.h>

namespace quorvane {

// The program's message filter: true when `msg` was one of the two keys and has been acted
// on (a held key's repeats are swallowed, so each press acts once). Every other message,
// other Ctrl keys included, goes on unchanged.
bool HandleUndoKeys(const MSG& msg);

}  // namespace quorvane
