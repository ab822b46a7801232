/*
 * Draws a text in a short-lived popup laid over another window, reads the popup back as a Capture
 * and counts the pixels in which two captures differ. CaptureReferenceText passes the drawing to
 * the window procedure through a Painted in the window's user data; the procedure paints from it
 * and sets done, which the caller waits for before reading the pixels.
 */
#include "tests/win32/support/reference_text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "handles/gdi_scope.h"
#include "handles/unique_handle.h"
#include "tests/win32/support/child_process.h"

namespace quorvane::test {
namespace {

constexpr wchar_t kReferenceClass[] = L"QuorvaneReferenceText";

void Draw(HDC dc, const ReferenceText& drawing, int width, int height) {
  RECT all{0, 0, width, height};
  // A backdrop of another size gives way to the plain background, since the copy below reads width
  // * height words from the buffer.
  if (drawing.backdrop != nullptr && drawing.backdrop->width == width && drawing.backdrop->height == height) {
    std::vector<uint32_t> words;
    for (COLORREF c : drawing.backdrop->pixels) {
      // A COLORREF has red in its low byte, a 32-bit DIB has blue there: 0x00332211 becomes
      // 0x00112233.
      words.push_back((uint32_t{GetRValue(c)} << 16) | (uint32_t{GetGValue(c)} << 8) | GetBValue(c));
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height means the top row comes first, the order in which Capture holds its
    // pixels.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    ::SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, words.data(), &info, DIB_RGB_COLORS);
  } else {
    UniqueGdiObject back(::CreateSolidBrush(drawing.background));
    ::FillRect(dc, &all, static_cast<HBRUSH>(back.get()));
  }
  SelectedObject font(dc, drawing.font != nullptr ? drawing.font : ::GetStockObject(DEFAULT_GUI_FONT));
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, drawing.colour);
  // DrawTextW may change the rectangle it is given (with DT_CALCRECT, for one), so it gets a copy.
  RECT rect = drawing.rect;
  ::DrawTextW(dc, drawing.text.c_str(), static_cast<int>(drawing.text.size()), &rect, drawing.format);
}

struct Painted {
  const ReferenceText* drawing;
  int width, height;
  bool done;
};

LRESULT CALLBACK ReferenceProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Null for the messages that arrive while CreateWindowExW is still running, before the user data
  // is set.
  auto* painted = reinterpret_cast<Painted*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_PAINT && painted != nullptr) {
    PaintScope paint(hwnd);
    Draw(paint.dc(), *painted->drawing, painted->width, painted->height);
    painted->done = true;
    return 0;
  }
  // Nothing needs erasing, because Draw covers the whole client area itself.
  if (message == WM_ERASEBKGND) return 1;
  return ::DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

Capture CaptureReferenceText(const ReferenceText& drawing, HWND over, int width, int height) {
  // Registered once per process: a second RegisterClassW with the same name would fail, so the
  // first result is kept.
  static const bool registered = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &ReferenceProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = kReferenceClass;
    return ::RegisterClassW(&wc) != 0;
  }();
  if (!registered) return Capture{};
  POINT origin{0, 0};
  ::ClientToScreen(over, &origin);
  // The window holds a pointer to this local, so it must be destroyed before the function returns.
  Painted painted{&drawing, width, height, false};
  HWND window = ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kReferenceClass, L"",
                                  WS_POPUP, origin.x, origin.y, width, height, nullptr, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) return Capture{};
  ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&painted));
  ::ShowWindow(window, SW_SHOWNOACTIVATE);
  ::InvalidateRect(window, nullptr, FALSE);
  ::UpdateWindow(window);
  WaitUntil(5000, [&] { return painted.done; });
  const Capture shot = CaptureClient(window);
  ::DestroyWindow(window);
  return shot;
}

int DifferingPixels(const Capture& shot, const Capture& reference, POINT* first) {
  // With unequal sizes the larger pixel count is returned and `first` stays untouched: 10 by 4
  // against 10 by 5 gives 50.
  if (shot.width != reference.width || shot.height != reference.height) {
    return static_cast<int>(std::max(shot.pixels.size(), reference.pixels.size()));
  }
  int differing = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (shot.At(x, y) == reference.At(x, y)) continue;
      if (differing == 0 && first != nullptr) *first = POINT{x, y};
      ++differing;
    }
  }
  return differing;
}

}  // namespace quorvane::test
