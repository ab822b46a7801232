// What the screen shows, for tests that look at windows as a user would.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

namespace quorvane::test {

// The colour the screen shows at client point (x, y) of `hwnd`.
COLORREF ScreenColour(HWND hwnd, int x, int y);

// The client area of a window as the screen shows it, read back through its DC.
struct Capture {
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;
  COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  size_t Count(COLORREF colour) const {
    size_t n = 0;
    for (COLORREF p : pixels) n += p == colour ? 1 : 0;
    return n;
  }
};

Capture CaptureClient(HWND hwnd);

}  // namespace quorvane::test
