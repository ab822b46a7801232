#include "tests/win32/support/screen_colour.h"

#include "app/gdi_scope.h"

namespace quorvane::test {

COLORREF ScreenColour(HWND hwnd, int x, int y) {
  POINT at{x, y};
  ::ClientToScreen(hwnd, &at);
  WindowDc screen(nullptr);
  return ::GetPixel(screen.get(), at.x, at.y);
}

}  // namespace quorvane::test
