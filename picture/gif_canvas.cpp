/*
 * Keeps one running screen and appends a full copy of it to the frame list for each image.
 * AddFrame first undoes the previous image as its disposal asks, then draws the new one and
 * remembers its placement and disposal for the next call, so images must arrive in file order.
 */
#include "picture/gif_canvas.h"

namespace quorvane {

uint32_t InterlacedRow(uint32_t n, uint32_t height) {
  // With height 10 the passes hold 2, 1, 2 and 5 rows, so n = 4 is the second row of the third
  // pass: 2 + 4 * 1 = 6.
  const uint32_t pass1 = (height + 7) / 8, pass2 = (height + 3) / 8, pass3 = (height + 1) / 4;
  if (n < pass1) return 8 * n;
  n -= pass1;
  if (n < pass2) return 4 + 8 * n;
  n -= pass2;
  if (n < pass3) return 2 + 4 * n;
  n -= pass3;
  return 1 + 2 * n;
}

GifCanvas::GifCanvas(uint32_t width, uint32_t height, Pixel background)
    : width_(width), height_(height), background_(background),
      screen_(static_cast<size_t>(width) * height, background) {}

void GifCanvas::Dispose() {
  if (last_disposal_ == 2) {
    for (uint64_t y = last_.top; y < uint64_t{last_.top} + last_.height && y < height_; ++y)
      for (uint64_t x = last_.left; x < uint64_t{last_.left} + last_.width && x < width_; ++x)
        screen_[y * width_ + x] = background_;
  } else if (last_disposal_ == 3 && !before_last_.empty()) {
    screen_.swap(before_last_);
  }
  before_last_.clear();
}

bool GifCanvas::AddFrame(const GifImagePlacement& placement, const uint16_t* indices, size_t count,
                         const std::vector<Pixel>& palette, const GifGraphicControl& control) {
  // Checked before Dispose, so a refused frame leaves the screen as it was.
  if (!FrameFitsBudget(width_, height_, pixels_)) return false;
  Dispose();
  // Saved after the disposal and before drawing, so the next Dispose can take back just this
  // image.
  if (control.disposal == 3) before_last_ = screen_;

  if (placement.width > 0) {
    for (size_t i = 0; i < count; ++i) {
      const uint32_t stored_row = static_cast<uint32_t>(i / placement.width);
      const uint32_t row = placement.interlaced ? InterlacedRow(stored_row, placement.height) : stored_row;
      const uint64_t x = uint64_t{placement.left} + i % placement.width;
      const uint64_t y = uint64_t{placement.top} + row;
      if (x >= width_ || y >= height_) continue;  // images may reach past the screen
      const uint16_t index = indices[i];
      if (index == control.transparent_index || index >= palette.size()) continue;
      screen_[y * width_ + x] = palette[index];
    }
  }
  last_ = placement;
  last_disposal_ = control.disposal;
  PictureFrame frame;
  frame.pixels = screen_;
  frame.delay_ms = control.delay_ms;
  frames_.push_back(std::move(frame));
  pixels_ += uint64_t{width_} * height_;
  return true;
}

}  // namespace quorvane
