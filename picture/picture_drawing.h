// A decoded picture made ready for drawing: the decoder's 32-bit pixels per frame, drawn
// as a top-down DIB, for pixel pictures; an icon handle for icons and cursors. Shared by the form background, the
// picture box and the image button.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "handles/unique_handle.h"
#include "bytes/byte_view.h"
#include "picture/decoded_picture.h"

namespace quorvane {

// The header of a frame of decoded pixels: 32 bits per pixel, rows top to bottom.
BITMAPINFO PixelFrameInfo(int width, int height);

// A decoded pixel as a COLORREF, and back (the top byte cleared).
inline COLORREF ColourOfPixel(Pixel pixel) { return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF); }
inline Pixel PixelOfColour(COLORREF colour) {
  return MakePixel(GetRValue(colour), GetGValue(colour), GetBValue(colour), 0);
}

// A device-dependent bitmap compatible with `reference` holding `pixels` (width * height,
// rows top to bottom, top bytes 0); empty when the system refuses.
UniqueGdiObject DeviceBitmapFromPixels(HDC reference, const Pixel* pixels, int width, int height);

class DrawablePicture {
 public:
  // Decodes `bytes` and prepares them; nullptr when they are no picture or the system
  // cannot hold them.
  static std::unique_ptr<DrawablePicture> FromBytes(ByteView bytes);
  static std::unique_ptr<DrawablePicture> FromDecoded(DecodedPicture picture);

  int width() const { return width_; }
  int height() const { return height_; }
  bool is_icon() const { return icon_.valid(); }
  size_t frame_count() const { return frames_.size(); }
  // The delay of a frame of an animated picture, in milliseconds.
  int32_t frame_delay(size_t frame) const { return frame < frames_.size() ? frames_[frame].delay_ms : 0; }

  // Draws frame `frame` into the rectangle (x, y, w, h): icons with DrawIconEx, pixels
  // stretched with HALFTONE on displays of more than 16 bits per pixel, else COLORONCOLOR.
  void Draw(HDC dc, int x, int y, int w, int h, size_t frame = 0) const;
  // At natural size.
  void Draw(HDC dc, int x, int y) const { Draw(dc, x, y, width_, height_); }

  // A device-dependent bitmap of the picture compatible with `reference`, a window or
  // screen DC; nullptr means the screen (a fresh memory DC would give a monochrome bitmap).
  // Icons are drawn on white. Empty when the system refuses.
  UniqueGdiObject MakeDeviceBitmap(HDC reference) const;

  // The colour of the top-left pixel (white for icons, drawn on white).
  COLORREF TopLeftColour() const;

  // The picture's first frame as pixels (top bytes 0); icons drawn on white. Empty when
  // the system refuses.
  std::vector<Pixel> PixelsOnWhite() const;

  // The pixels of a frame (top bytes 0); nullptr for icons and frames that do not exist.
  const std::vector<Pixel>* FramePixels(size_t frame = 0) const {
    return frame < frames_.size() ? &frames_[frame].pixels : nullptr;
  }

 private:
  DrawablePicture() = default;

  int width_ = 0;
  int height_ = 0;
  std::vector<PictureFrame> frames_;  // the unused top byte of each pixel cleared
  UniqueIcon icon_;
};

}  // namespace quorvane
