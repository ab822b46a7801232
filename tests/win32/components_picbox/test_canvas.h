// What the picture tests draw on and draw with: a memory DC over a 32-bit DIB whose
// pixels the test reads back directly, and small BMP files made from a colour function.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "handles/gdi_scope.h"
#include "handles/unique_handle.h"
#include "picture/decoded_picture.h"
#include "picture/picture_drawing.h"

namespace quorvane::test {

using ColourAt = std::function<COLORREF(int x, int y)>;

// A 24-bit top-down BMP file of width x height whose pixel (x, y) is colour(x, y).
std::vector<uint8_t> PatternBmp(int width, int height, const ColourAt& colour);

// A BMP whose left half is `left` and right half `right`.
std::vector<uint8_t> HalvesBmp(int width, int height, COLORREF left, COLORREF right);


class Canvas {
 public:
  // A width x height canvas filled with `fill`.
  Canvas(int width, int height, COLORREF fill);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }
  // Pixel (x, y) after all drawing so far.
  COLORREF At(int x, int y) const;

 private:
  int width_, height_;
  UniqueMemoryDc dc_;
  UniqueGdiObject bitmap_;
  std::unique_ptr<SelectedObject> selected_;
  const uint32_t* bits_ = nullptr;
};

// The window's client area as the screen shows it now, copied into a canvas.
std::unique_ptr<Canvas> CaptureClient(HWND hwnd);

}  // namespace quorvane::test
