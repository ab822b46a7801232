/*
 * Reads colours back from the screen: a single pixel through the DC of the whole screen, or a
 * window's client area by copying it into a 32-bit DIB section and converting its words to
 * COLORREF values.
 */
#include "tests/win32/support/screen_colour.h"

#include <cstdint>

#include "handles/gdi_scope.h"
#include "handles/unique_handle.h"

namespace quorvane::test {

COLORREF ScreenColour(HWND hwnd, int x, int y) {
  POINT at{x, y};
  ::ClientToScreen(hwnd, &at);
  WindowDc screen(nullptr);
  return ::GetPixel(screen.get(), at.x, at.y);
}

Capture CaptureClient(HWND hwnd) {
  Capture out;
  RECT client{};
  ::GetClientRect(hwnd, &client);
  out.width = client.right;
  out.height = client.bottom;
  WindowDc window(hwnd);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = out.width;
  // Top row first, so that word i is the pixel Capture::At finds at y * width + x.
  info.bmiHeader.biHeight = -out.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  UniqueGdiObject dib(::CreateDIBSection(window.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  UniqueMemoryDc memory(::CreateCompatibleDC(window.get()));
  {
    SelectedObject selected(memory.get(), dib.get());
    ::BitBlt(memory.get(), 0, 0, out.width, out.height, window.get(), 0, 0, SRCCOPY);
  }
  const auto* words = static_cast<const uint32_t*>(bits);
  for (int i = 0; i < out.width * out.height; ++i) {
    const uint32_t w = words[i];
    // Each word is 0x00RRGGBB, while RGB() puts red lowest: 0x00112233 becomes 0x00332211.
    out.pixels.push_back(RGB((w >> 16) & 0xFF, (w >> 8) & 0xFF, w & 0xFF));
  }
  return out;
}

}  // namespace quorvane::test
