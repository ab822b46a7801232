#include "picture/picture_drawing.h"

#include "handles/gdi_scope.h"
#include "picture/picture_decoder.h"

namespace quorvane {

BITMAPINFO PixelFrameInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

namespace {

// Chosen by the display mode, whatever DC is drawn on (a memory DC in tests and buffers).
int StretchMode() {
  WindowDc screen(nullptr);
  return screen.get() != nullptr && ::GetDeviceCaps(screen.get(), BITSPIXEL) > 16 ? HALFTONE : COLORONCOLOR;
}

}  // namespace

UniqueGdiObject DeviceBitmapFromPixels(HDC reference, const Pixel* pixels, int width, int height) {
  const BITMAPINFO info = PixelFrameInfo(width, height);
  return UniqueGdiObject(::CreateDIBitmap(reference, &info.bmiHeader, CBM_INIT, pixels, &info, DIB_RGB_COLORS));
}

std::unique_ptr<DrawablePicture> DrawablePicture::FromBytes(ByteView bytes) {
  std::optional<DecodedPicture> decoded = DecodePicture(bytes);
  return decoded ? FromDecoded(std::move(*decoded)) : nullptr;
}

std::unique_ptr<DrawablePicture> DrawablePicture::FromDecoded(DecodedPicture picture) {
  std::unique_ptr<DrawablePicture> out(new DrawablePicture);
  out->width_ = picture.width;
  out->height_ = picture.height;
  if (!picture.icon_resource.empty()) {
    const BOOL icon = picture.kind == PictureKind::kIcon ? TRUE : FALSE;
    out->icon_.reset(::CreateIconFromResourceEx(picture.icon_resource.data(),
                                                static_cast<DWORD>(picture.icon_resource.size()), icon, 0x00030000,
                                                picture.width, picture.height, 0));
    return out->icon_ ? std::move(out) : nullptr;
  }
  const size_t count = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
  for (PictureFrame& frame : picture.frames) {
    if (frame.pixels.size() < count) return nullptr;
    // BI_RGB leaves the top byte of each pixel unused and it must be 0: GDI compares whole
    // pixels when it turns colour into monochrome, so a decoder's opaque alpha there would
    // keep any copy of the picture from ever matching a key colour.
    for (Pixel& pixel : frame.pixels) pixel &= 0x00FFFFFFu;
    out->frames_.push_back(std::move(frame));
  }
  return out->frames_.empty() ? nullptr : std::move(out);
}

void DrawablePicture::Draw(HDC dc, int x, int y, int w, int h, size_t frame) const {
  if (icon_) {
    ::DrawIconEx(dc, x, y, icon_.get(), w, h, 0, nullptr, DI_NORMAL);
    return;
  }
  if (frame >= frames_.size()) return;
  const BITMAPINFO info = PixelFrameInfo(width_, height_);
  const void* bits = frames_[frame].pixels.data();
  if (w == width_ && h == height_) {
    // At its own size nothing is stretched, so no stretch mode is involved either.
    ::StretchDIBits(dc, x, y, w, h, 0, 0, width_, height_, bits, &info, DIB_RGB_COLORS, SRCCOPY);
    return;
  }
  const int previous_mode = ::SetStretchBltMode(dc, StretchMode());
  POINT origin;
  ::SetBrushOrgEx(dc, 0, 0, &origin);  // HALFTONE needs the brush origin set after the mode
  ::StretchDIBits(dc, x, y, w, h, 0, 0, width_, height_, bits, &info, DIB_RGB_COLORS, SRCCOPY);
  ::SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
  ::SetStretchBltMode(dc, previous_mode);
}

UniqueGdiObject DrawablePicture::MakeDeviceBitmap(HDC reference) const {
  if (reference == nullptr) {
    WindowDc screen(nullptr);
    return screen.get() != nullptr ? MakeDeviceBitmap(screen.get()) : UniqueGdiObject();
  }
  if (!icon_) {
    // Pixel pictures go over in one call, at their own size: no drawing and no stretching.
    if (frames_.empty()) return UniqueGdiObject();
    return DeviceBitmapFromPixels(reference, frames_.front().pixels.data(), width_, height_);
  }
  UniqueGdiObject bitmap(::CreateCompatibleBitmap(reference, width_, height_));
  UniqueMemoryDc memory(::CreateCompatibleDC(reference));
  if (!bitmap || !memory) return UniqueGdiObject();
  SelectedObject selected(memory.get(), bitmap.get());
  RECT all{0, 0, width_, height_};
  ::FillRect(memory.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  Draw(memory.get(), 0, 0, width_, height_);
  return bitmap;
}

std::vector<Pixel> DrawablePicture::PixelsOnWhite() const {
  if (!icon_) return frames_.empty() ? std::vector<Pixel>() : frames_.front().pixels;
  const BITMAPINFO info = PixelFrameInfo(width_, height_);
  void* bits = nullptr;
  UniqueGdiObject section(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  UniqueMemoryDc memory(::CreateCompatibleDC(nullptr));
  if (!section || bits == nullptr || !memory) return {};
  {
    SelectedObject selected(memory.get(), section.get());
    RECT all{0, 0, width_, height_};
    ::FillRect(memory.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    Draw(memory.get(), 0, 0, width_, height_);
    ::GdiFlush();
  }
  const auto* first = static_cast<const Pixel*>(bits);
  std::vector<Pixel> pixels(first, first + static_cast<size_t>(width_) * static_cast<size_t>(height_));
  // An icon's alpha lands in the top bytes; they are no part of the colour.
  for (Pixel& pixel : pixels) pixel &= 0x00FFFFFFu;
  return pixels;
}

COLORREF DrawablePicture::TopLeftColour() const {
  if (icon_ || frames_.empty()) return RGB(255, 255, 255);
  return ColourOfPixel(frames_.front().pixels.front());
}

}  // namespace quorvane
