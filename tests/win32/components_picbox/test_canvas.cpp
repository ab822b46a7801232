/*
 * Makes test pictures as BMP bytes and gives tests a bitmap they can draw on through GDI and read
 * back from memory. HalvesBmp goes through PatternBmp, and CaptureClient copies a window into a
 * Canvas.
 */
#include "tests/win32/components_picbox/test_canvas.h"

#include "tests/host/picture/picture_fixtures.h"

namespace quorvane::test {

std::vector<uint8_t> PatternBmp(int width, int height, const ColourAt& colour) {
  BmpLayout layout;
  layout.width = width;
  // A negative height marks the rows as stored top first, matching the loop below.
  layout.height = -height;
  layout.bits = 24;
  // BMP rows are padded to a multiple of 4 bytes: 7 pixels take 21 bytes, stored as 24.
  const int row_bytes = (width * 3 + 3) / 4 * 4;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colour(x, y);
      layout.pixels.insert(layout.pixels.end(), {GetBValue(c), GetGValue(c), GetRValue(c)});
    }
    layout.pixels.resize(layout.pixels.size() + (row_bytes - width * 3), 0);
  }
  return MakeBmp(layout);
}

std::vector<uint8_t> HalvesBmp(int width, int height, COLORREF left, COLORREF right) {
  return PatternBmp(width, height, [=](int x, int) { return x < width / 2 ? left : right; });
}

Canvas::Canvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
  const BITMAPINFO info = PixelFrameInfo(width, height);
  void* bits = nullptr;
  bitmap_.reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  // This memory belongs to the bitmap and is valid only as long as bitmap_ is.
  bits_ = static_cast<const uint32_t*>(bits);
  dc_.reset(::CreateCompatibleDC(nullptr));
  selected_ = std::make_unique<SelectedObject>(dc_.get(), bitmap_.get());
  UniqueGdiObject brush(::CreateSolidBrush(fill));
  RECT all{0, 0, width, height};
  ::FillRect(dc_.get(), &all, static_cast<HBRUSH>(brush.get()));
}

// GDI may batch drawing calls, so they are flushed before the memory is read. Points outside the
// canvas give CLR_INVALID.
COLORREF Canvas::At(int x, int y) const {
  ::GdiFlush();
  if (bits_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  return ColourOfPixel(bits_[static_cast<size_t>(y) * width_ + x]);
}

std::unique_ptr<Canvas> CaptureClient(HWND hwnd) {
  RECT client{};
  ::GetClientRect(hwnd, &client);
  auto canvas = std::make_unique<Canvas>(client.right, client.bottom, RGB(0, 0, 0));
  WindowDc window(hwnd);
  ::BitBlt(canvas->dc(), 0, 0, client.right, client.bottom, window.get(), 0, 0, SRCCOPY);
  return canvas;
}

}  // namespace quorvane::test
