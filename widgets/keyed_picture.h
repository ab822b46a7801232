// A state picture of the image button: a device bitmap whose key-colour pixels are black
// and a 1-bit mask in which exactly those pixels are 1, so that two blits draw the
// picture with the key colour see-through.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "handles/unique_handle.h"
#include "picture/picture_drawing.h"

namespace quorvane {

class KeyedPicture {
 public:
  // Makes the bitmap and mask of `picture` with `key` (COLORREF; the sentinel 0xFF000000
  // takes the colour of the picture's top-left pixel). Nothing when the system refuses a
  // bitmap or its size cannot be read.
  static std::optional<KeyedPicture> Make(const DrawablePicture& picture, uint32_t key);

  int width() const { return width_; }
  int height() const { return height_; }
  // The key colour that was knocked out.
  COLORREF key() const { return key_; }

  // Draws at (x, y) at the picture's own size: the mask with SRCAND, then the bitmap
  // with SRCPAINT. Leaves the DC's background colour white.
  void Draw(HDC dc, int x, int y) const;
  // Draws the picture composed on white as a disabled (embossed) bitmap at (x, y).
  void DrawEmbossed(HDC dc, int x, int y) const;

 private:
  KeyedPicture() = default;
  // Keys the decoded pixels in memory (true-colour displays).
  static std::optional<KeyedPicture> FromPixels(HDC screen, const std::vector<Pixel>& pixels, int width, int height,
                                                uint32_t key);
  // Keys the device bitmap with the device's own colour-to-monochrome blit.
  static std::optional<KeyedPicture> FromDeviceBitmap(HDC screen, const DrawablePicture& picture, uint32_t key);

  int width_ = 0;
  int height_ = 0;
  COLORREF key_ = 0;
  UniqueGdiObject colour_;  // key pixels black
  UniqueGdiObject mask_;    // 1 where the key was
};

}  // namespace quorvane
