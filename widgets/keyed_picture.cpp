#include "widgets/keyed_picture.h"

#include "handles/gdi_scope.h"
#include "template/property_block.h"
#include "picture/colour_key_planes.h"

namespace quorvane {

std::optional<KeyedPicture> KeyedPicture::Make(const DrawablePicture& picture, uint32_t key) {
  WindowDc screen(nullptr);
  if (screen.get() == nullptr) return std::nullopt;
  // A true-colour device bitmap holds every pixel's colour exactly, so keying the pixels
  // in memory gives what keying the device bitmap gives, without the round trips through
  // the device (and without an icon's alpha bytes, which would keep every pixel from
  // matching). On fewer colours the device's own comparison decides.
  if (::GetDeviceCaps(screen.get(), BITSPIXEL) >= 24) {
    if (const std::vector<Pixel>* pixels = picture.FramePixels()) {
      return FromPixels(screen.get(), *pixels, picture.width(), picture.height(), key);
    }
    return FromPixels(screen.get(), picture.PixelsOnWhite(), picture.width(), picture.height(), key);
  }
  return FromDeviceBitmap(screen.get(), picture, key);
}

std::optional<KeyedPicture> KeyedPicture::FromPixels(HDC screen, const std::vector<Pixel>& pixels, int width,
                                                     int height, uint32_t key) {
  if (pixels.empty()) return std::nullopt;
  const Pixel key_pixel = key == kSystemDefaultColor ? (pixels.front() & 0x00FFFFFFu) : PixelOfColour(key);
  const ColourKeyPlanes planes = MakeColourKeyPlanes(pixels, width, height, key_pixel);
  if (planes.mask.empty()) return std::nullopt;
  KeyedPicture out;
  out.width_ = width;
  out.height_ = height;
  out.key_ = ColourOfPixel(key_pixel);
  out.colour_ = DeviceBitmapFromPixels(screen, planes.pixels.data(), width, height);
  out.mask_.reset(::CreateBitmap(width, height, 1, 1, planes.mask.data()));
  if (!out.colour_ || !out.mask_) return std::nullopt;
  return out;
}

std::optional<KeyedPicture> KeyedPicture::FromDeviceBitmap(HDC screen, const DrawablePicture& picture,
                                                           uint32_t key) {
  KeyedPicture out;
  out.colour_ = picture.MakeDeviceBitmap(screen);
  if (!out.colour_) return std::nullopt;
  BITMAP info{};
  if (::GetObjectA(out.colour_.get(), sizeof(info), &info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0) {
    return std::nullopt;
  }
  out.width_ = info.bmWidth;
  out.height_ = info.bmHeight;
  out.mask_.reset(::CreateBitmap(out.width_, out.height_, 1, 1, nullptr));
  UniqueMemoryDc colour_dc(::CreateCompatibleDC(screen));
  UniqueMemoryDc mask_dc(::CreateCompatibleDC(screen));
  if (!out.mask_ || !colour_dc || !mask_dc) return std::nullopt;
  SelectedObject colour_selected(colour_dc.get(), out.colour_.get());
  SelectedObject mask_selected(mask_dc.get(), out.mask_.get());
  // The pixel as the device bitmap holds it, so the comparison below matches exactly.
  out.key_ = key == kSystemDefaultColor ? ::GetPixel(colour_dc.get(), 0, 0) : static_cast<COLORREF>(key & 0x00FFFFFFu);
  // Colour to monochrome: pixels equal to the background colour become 1.
  ::SetBkColor(colour_dc.get(), out.key_);
  if (!::BitBlt(mask_dc.get(), 0, 0, out.width_, out.height_, colour_dc.get(), 0, 0, SRCCOPY)) return std::nullopt;
  // Monochrome to colour: 1 becomes the background (black), 0 the text colour (white);
  // ANDed in, the key pixels turn black and the rest stay as they are.
  ::SetBkColor(colour_dc.get(), RGB(0, 0, 0));
  ::SetTextColor(colour_dc.get(), RGB(255, 255, 255));
  if (!::BitBlt(colour_dc.get(), 0, 0, out.width_, out.height_, mask_dc.get(), 0, 0, SRCAND)) return std::nullopt;
  return out;
}

void KeyedPicture::Draw(HDC dc, int x, int y) const {
  UniqueMemoryDc memory(::CreateCompatibleDC(dc));
  if (!memory) return;
  // The mask's 1 bits become the background colour (white: keeps what is there), its 0
  // bits the text colour (black: clears the place for the picture).
  ::SetBkColor(dc, RGB(255, 255, 255));
  const COLORREF text = ::SetTextColor(dc, RGB(0, 0, 0));
  {
    SelectedObject selected(memory.get(), mask_.get());
    ::BitBlt(dc, x, y, width_, height_, memory.get(), 0, 0, SRCAND);
  }
  {
    SelectedObject selected(memory.get(), colour_.get());
    ::BitBlt(dc, x, y, width_, height_, memory.get(), 0, 0, SRCPAINT);
  }
  ::SetTextColor(dc, text);
}

void KeyedPicture::DrawEmbossed(HDC dc, int x, int y) const {
  UniqueGdiObject composed(::CreateCompatibleBitmap(dc, width_, height_));
  UniqueMemoryDc memory(::CreateCompatibleDC(dc));
  if (!composed || !memory) return;
  {
    SelectedObject selected(memory.get(), composed.get());
    RECT all{0, 0, width_, height_};
    ::FillRect(memory.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    Draw(memory.get(), 0, 0);
  }
  // DrawState selects the bitmap into a DC of its own, so it must be free by now.
  ::DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(composed.get()), 0, x, y, width_, height_,
               DST_BITMAP | DSS_DISABLED);
}

}  // namespace quorvane
