/*
 * Turns picture bytes into GDI objects and draws them. FromBytes decodes and hands over to
 * FromDecoded, which keeps either one icon or cursor handle, or a DIB section and a delay for each
 * frame. The drawing and colour methods choose their path by whether icon_ is set. A picture is
 * built whole or not at all: one failed frame gives nullptr.
 */
#include "widgets/picture_drawing.h"


#include "app/gdi_scope.h"
#include "widgets/picture/picture_decoder.h"

namespace quorvane {
namespace {

UniqueGdiObject MakeDibSection(const PictureFrame& frame, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down, as the decoder's rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueGdiObject bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || bits == nullptr) return UniqueGdiObject();
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(Pixel);
  // The copy below reads width times height pixels, 50 for a 10 by 5 picture, so a frame holding
  // fewer is refused before it would be read past its end.
  if (frame.pixels.size() * sizeof(Pixel) < bytes) return UniqueGdiObject();
  // BI_RGB leaves the top byte of each pixel unused and it must be 0: GDI compares whole
  // pixels when it turns colour into monochrome, so a decoder's opaque alpha there would
  // keep any copy of the picture from ever matching a key colour.
  auto* out = static_cast<Pixel*>(bits);
  const size_t count = bytes / sizeof(Pixel);
  // For example, 0xFF102030 is stored as 0x00102030.
  for (size_t i = 0; i < count; ++i) out[i] = frame.pixels[i] & 0x00FFFFFFu;
  return bitmap;
}

// Chosen by the display mode, whatever DC is drawn on (a memory DC in tests and buffers).
int StretchMode() {
  WindowDc screen(nullptr);
  // HALFTONE averages source pixels, which looks smoother but takes longer. A 32-bit screen gets
  // it; a 16-bit screen, or a failure to get the screen DC, gives COLORONCOLOR.
  return screen.get() != nullptr && ::GetDeviceCaps(screen.get(), BITSPIXEL) > 16 ? HALFTONE : COLORONCOLOR;
}

}  // namespace

std::unique_ptr<DrawablePicture> DrawablePicture::FromBytes(ByteView bytes) {
  const std::optional<DecodedPicture> decoded = DecodePicture(bytes);
  return decoded ? FromDecoded(*decoded) : nullptr;
}

std::unique_ptr<DrawablePicture> DrawablePicture::FromDecoded(const DecodedPicture& picture) {
  std::unique_ptr<DrawablePicture> out(new DrawablePicture);
  out->width_ = picture.width;
  out->height_ = picture.height;
  if (!picture.icon_resource.empty()) {
    // CreateIconFromResourceEx takes a pointer to non-const bytes, hence the copy.
    std::vector<uint8_t> resource = picture.icon_resource;
    // FALSE makes a cursor, so a resource of any kind other than kIcon is built as one.
    const BOOL icon = picture.kind == PictureKind::kIcon ? TRUE : FALSE;
    out->icon_.reset(::CreateIconFromResourceEx(resource.data(), static_cast<DWORD>(resource.size()), icon,
                                                0x00030000, picture.width, picture.height, 0));
    return out->icon_ ? std::move(out) : nullptr;
  }
  for (const PictureFrame& frame : picture.frames) {
    UniqueGdiObject bitmap = MakeDibSection(frame, picture.width, picture.height);
    if (!bitmap) return nullptr;
    out->frames_.push_back(std::move(bitmap));
    out->delays_.push_back(frame.delay_ms);
  }
  return out->frames_.empty() ? nullptr : std::move(out);
}

void DrawablePicture::Draw(HDC dc, int x, int y, int w, int h, size_t frame) const {
  if (icon_) {
    ::DrawIconEx(dc, x, y, icon_.get(), w, h, 0, nullptr, DI_NORMAL);
    return;
  }
  if (frame >= frames_.size()) return;
  UniqueMemoryDc memory(::CreateCompatibleDC(dc));
  if (!memory) return;
  // Declared after the memory DC, so it is destroyed first, while that DC still exists.
  SelectedObject selected(memory.get(), frames_[frame].get());
  const int previous_mode = ::SetStretchBltMode(dc, StretchMode());
  POINT origin;
  ::SetBrushOrgEx(dc, 0, 0, &origin);  // HALFTONE needs the brush origin set after the mode
  ::StretchBlt(dc, x, y, w, h, memory.get(), 0, 0, width_, height_, SRCCOPY);
  ::SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
  ::SetStretchBltMode(dc, previous_mode);
}

UniqueGdiObject DrawablePicture::MakeDeviceBitmap(HDC reference) const {
  if (reference == nullptr) {
    WindowDc screen(nullptr);
    return screen.get() != nullptr ? MakeDeviceBitmap(screen.get()) : UniqueGdiObject();
  }
  // Made from the reference because a new memory DC holds a monochrome bitmap, and a bitmap
  // compatible with it would lose the colours.
  UniqueGdiObject bitmap(::CreateCompatibleBitmap(reference, width_, height_));
  UniqueMemoryDc memory(::CreateCompatibleDC(reference));
  if (!bitmap || !memory) return UniqueGdiObject();
  SelectedObject selected(memory.get(), bitmap.get());
  if (icon_) {
    // Drawing an icon leaves its transparent pixels untouched, so the new bitmap needs a defined
    // background first.
    RECT all{0, 0, width_, height_};
    ::FillRect(memory.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  }
  Draw(memory.get(), 0, 0, width_, height_);
  return bitmap;
}

COLORREF DrawablePicture::TopLeftColour() const {
  // White matches the background that MakeDeviceBitmap puts behind an icon.
  if (icon_ || frames_.empty()) return RGB(255, 255, 255);
  UniqueMemoryDc memory(::CreateCompatibleDC(nullptr));
  if (!memory) return RGB(255, 255, 255);
  SelectedObject selected(memory.get(), frames_.front().get());
  return ::GetPixel(memory.get(), 0, 0);
}

}  // namespace quorvane
