// What a drawn text must look like: the same text drawn through DrawTextW with the same font,
// flags, colour and rectangle in a plain window of this process, read back from the screen.
// A component that draws its GBK caption through anything that reads the bytes in the
// system's code page shows other characters than this reference off a Chinese system.
#pragma once

#include <windows.h>

#include <string>

#include "tests/win32/support/screen_colour.h"

namespace quorvane::test {

struct ReferenceText {
  std::wstring text;
  HFONT font = nullptr;  // borrowed; the stock DEFAULT_GUI_FONT when null
  UINT format = 0;       // DrawText flags
  COLORREF colour = 0;
  COLORREF background = 0;
  RECT rect{};  // where the text is drawn, in client coordinates
  // What lies under the text in place of the background colour (the same size), or null.
  const Capture* backdrop = nullptr;
};

// The client area (`width` × `height`) of a top-most window at client point (0, 0) of
// `over` that fills `drawing.background` and draws the text transparently over it.
Capture CaptureReferenceText(const ReferenceText& drawing, HWND over, int width, int height);

// The number of pixels in which `shot` and `reference` differ (both the same size; every
// pixel differs when the sizes do not match), and the first of them in `first`.
int DifferingPixels(const Capture& shot, const Capture& reference, POINT* first = nullptr);

}  // namespace quorvane::test
