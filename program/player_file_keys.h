// The ways to player files in the main window: Ctrl+S saves the selected player, Ctrl+O opens
// a file onto it (as the undo keys act: the main window active, its search box not focused,
// no help window open, once per press), and a context menu on the player list (right click,
// Shift+F10 or the menu key) offers both as 导出球员... and 导入球员....
#pragma once

#include <windows.h>

namespace quorvane {

// The program's message filter for these keys and clicks: true when `msg` was one of them
// and has been acted on; every other message goes on unchanged.
bool HandlePlayerFileKeys(const MSG& msg);

}  // namespace quorvane
