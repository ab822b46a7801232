// What the screen shows, for tests that look at windows as a user would.
#pragma once

#include <windows.h>

namespace quorvane::test {

// The colour the screen shows at client point (x, y) of `hwnd`.
COLORREF ScreenColour(HWND hwnd, int x, int y);

}  // namespace quorvane::test
