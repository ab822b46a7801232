// Decoded pictures made ready for GDI: pixels land where they belong at natural size,
// stretched and as a device bitmap; icons draw on white; bytes that are no picture give
// nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include "handles/gdi_scope.h"
#include "tests/host/picture/picture_fixtures.h"
#include "tests/win32/components_picbox/test_canvas.h"
#include "template/property_block.h"
#include "widgets/keyed_picture.h"
#include "picture/picture_drawing.h"

namespace quorvane::test {
namespace {

// Every pixel different, and no row or column the same as another.
COLORREF Pattern(int x, int y) { return RGB(20 + 30 * x, 20 + 40 * y, 90 + 5 * x * y); }

// A 32-bit icon image of one opaque colour, its AND mask all zero (draw the colour).
Bytes OpaqueIconImage(int size, COLORREF colour) {
  BmpLayout layout;
  layout.width = size;
  layout.height = size * 2;
  layout.bits = 32;
  for (int i = 0; i < size * size; ++i) {
    layout.pixels.insert(layout.pixels.end(), {GetBValue(colour), GetGValue(colour), GetRValue(colour), 0xFF});
  }
  layout.pixels.resize(layout.pixels.size() + static_cast<size_t>(size) * ((size + 31) / 32 * 4), 0);
  return MakeDib(layout);
}

TEST(DrawablePicture, BytesThatAreNoPictureGiveNothing) {
  EXPECT_EQ(DrawablePicture::FromBytes(ByteView()), nullptr);
  const Bytes short_bmp = {'B', 'M', 0, 0, 0};
  EXPECT_EQ(DrawablePicture::FromBytes(short_bmp), nullptr);
  Bytes broken = PatternBmp(4, 4, Pattern);
  broken.resize(40);
  EXPECT_EQ(DrawablePicture::FromBytes(broken), nullptr);
}

TEST(DrawablePicture, TopLeftColourIsTheFirstPixelOfTheTopRow) {
  // A bottom-up file stores the top row last: the colour must still come from the top.
  BmpLayout bottom_up;
  bottom_up.width = 2;
  bottom_up.height = 2;
  bottom_up.pixels = {0, 0, 255, 0, 0, 255, 0, 0,   // stored first: the bottom row, red
                      255, 0, 0, 255, 0, 0, 0, 0};  // the top row, blue
  auto picture = DrawablePicture::FromBytes(MakeBmp(bottom_up));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->TopLeftColour(), RGB(0, 0, 255));

  auto pattern = DrawablePicture::FromBytes(PatternBmp(7, 5, Pattern));
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(pattern->TopLeftColour(), Pattern(0, 0));
}

TEST(DrawablePicture, DrawsEveryPixelInPlaceAtNaturalSize) {
  auto picture = DrawablePicture::FromBytes(PatternBmp(7, 5, Pattern));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 7);
  EXPECT_EQ(picture->height(), 5);
  EXPECT_EQ(picture->frame_count(), 1u);
  EXPECT_FALSE(picture->is_icon());
  const COLORREF marker = RGB(1, 2, 3);
  Canvas canvas(12, 9, marker);
  picture->Draw(canvas.dc(), 3, 2);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) ASSERT_EQ(canvas.At(3 + x, 2 + y), Pattern(x, y)) << x << ", " << y;
  }
  EXPECT_EQ(canvas.At(2, 2), marker);
  EXPECT_EQ(canvas.At(10, 2), marker);
  EXPECT_EQ(canvas.At(3, 7), marker);
}

TEST(DrawablePicture, StretchesIntoTheGivenRectangle) {
  auto picture = DrawablePicture::FromBytes(HalvesBmp(20, 10, RGB(255, 0, 0), RGB(0, 0, 255)));
  ASSERT_NE(picture, nullptr);
  const COLORREF marker = RGB(1, 2, 3);
  Canvas canvas(100, 50, marker);
  picture->Draw(canvas.dc(), 10, 5, 80, 40);  // four times the size
  EXPECT_EQ(canvas.At(12, 10), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(45, 40), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(55, 10), RGB(0, 0, 255));
  EXPECT_EQ(canvas.At(88, 43), RGB(0, 0, 255));
  EXPECT_EQ(canvas.At(9, 20), marker);
  EXPECT_EQ(canvas.At(90, 20), marker);
  EXPECT_EQ(canvas.At(50, 45), marker);
}

TEST(DrawablePicture, DeviceBitmapHoldsThePicture) {
  auto picture = DrawablePicture::FromBytes(PatternBmp(7, 5, Pattern));
  ASSERT_NE(picture, nullptr);
  WindowDc screen(nullptr);
  UniqueGdiObject bitmap = picture->MakeDeviceBitmap(screen.get());
  ASSERT_TRUE(bitmap);
  BITMAP info{};
  ASSERT_NE(::GetObjectA(bitmap.get(), sizeof(info), &info), 0);
  EXPECT_EQ(info.bmWidth, 7);
  EXPECT_EQ(info.bmHeight, 5);
  EXPECT_EQ(info.bmBitsPixel, ::GetDeviceCaps(screen.get(), BITSPIXEL)) << "not a device-dependent bitmap";
  UniqueMemoryDc memory(::CreateCompatibleDC(screen.get()));
  SelectedObject selected(memory.get(), bitmap.get());
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) ASSERT_EQ(::GetPixel(memory.get(), x, y), Pattern(x, y)) << x << ", " << y;
  }

  // No reference DC: the screen's format, not a monochrome bitmap.
  UniqueGdiObject for_screen = picture->MakeDeviceBitmap(nullptr);
  ASSERT_TRUE(for_screen);
  ASSERT_NE(::GetObjectA(for_screen.get(), sizeof(info), &info), 0);
  EXPECT_EQ(info.bmBitsPixel, ::GetDeviceCaps(screen.get(), BITSPIXEL));
}

TEST(DrawablePicture, IconsDrawWithTheirHandleAndOnWhiteAsABitmap) {
  const COLORREF green = RGB(0, 160, 0);
  const Bytes file = MakeIconFile(1, {{OpaqueIconImage(16, green), 1, 32}});
  auto icon = DrawablePicture::FromBytes(file);
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->is_icon());
  EXPECT_EQ(icon->width(), 16);
  EXPECT_EQ(icon->TopLeftColour(), RGB(255, 255, 255)) << "icons count as drawn on white";

  Canvas canvas(40, 40, RGB(1, 2, 3));
  icon->Draw(canvas.dc(), 4, 4);
  EXPECT_EQ(canvas.At(4, 4), green);
  EXPECT_EQ(canvas.At(19, 19), green);
  EXPECT_EQ(canvas.At(20, 20), RGB(1, 2, 3));

  WindowDc screen(nullptr);
  UniqueGdiObject bitmap = icon->MakeDeviceBitmap(screen.get());
  ASSERT_TRUE(bitmap);
  UniqueMemoryDc memory(::CreateCompatibleDC(screen.get()));
  SelectedObject selected(memory.get(), bitmap.get());
  EXPECT_EQ(::GetPixel(memory.get(), 8, 8), green);

  // A cursor file gives a handle too (its entry words are the hot spot).
  auto cursor = DrawablePicture::FromBytes(MakeIconFile(2, {{OpaqueIconImage(16, green), 3, 4}}));
  ASSERT_NE(cursor, nullptr);
  EXPECT_TRUE(cursor->is_icon());
  Canvas cursor_canvas(16, 16, RGB(1, 2, 3));
  cursor->Draw(cursor_canvas.dc(), 0, 0);
  EXPECT_EQ(cursor_canvas.At(8, 8), green);
}

TEST(DrawablePicture, AnimationFramesKeepTheirDelaysAndDrawByIndex) {
  const std::vector<Rgb> palette = {{255, 0, 0}, {0, 0, 255}};
  const Bytes gif = GifBuilder(2, 2, palette)
                        .Control(1, 7)
                        .Image(0, 0, 2, 2, {0, 0, 0, 0})
                        .Control(1, 30)
                        .Image(0, 0, 2, 2, {1, 1, 1, 1})
                        .Finish();
  auto picture = DrawablePicture::FromBytes(gif);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->frame_count(), 2u);
  EXPECT_EQ(picture->frame_delay(0), 70);
  EXPECT_EQ(picture->frame_delay(1), 300);
  EXPECT_EQ(picture->frame_delay(2), 0);
  Canvas canvas(4, 2, RGB(1, 2, 3));
  picture->Draw(canvas.dc(), 0, 0, 2, 2, 0);
  picture->Draw(canvas.dc(), 2, 0, 2, 2, 1);
  picture->Draw(canvas.dc(), 0, 0, 2, 2, 5);  // no such frame: nothing drawn
  EXPECT_EQ(canvas.At(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(canvas.At(3, 1), RGB(0, 0, 255));
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

// Pixel pictures are keyed on their decoded pixels (the screen here is true-colour), icons
// through the device's own colour comparison; both make exactly the key-colour pixels
// see-through and the rest opaque.
TEST(KeyedPicture, KnocksOutExactlyTheKeyColourOfPixelPicturesAndIcons) {
  const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), green = RGB(0, 160, 0), under = RGB(1, 2, 3);
  auto halves = DrawablePicture::FromBytes(HalvesBmp(20, 10, red, blue));
  auto icon = DrawablePicture::FromBytes(MakeIconFile(1, {{OpaqueIconImage(16, green), 1, 32}}));
  ASSERT_NE(halves, nullptr);
  ASSERT_NE(icon, nullptr);
  struct Case {
    const DrawablePicture* picture;
    uint32_t key;
    COLORREF top_left, bottom_right;  // what shows there once drawn over `under`
  };
  const Case cases[] = {
      {halves.get(), red, under, blue},
      {halves.get(), RGB(254, 0, 0), red, blue},             // a near colour is not the key
      {halves.get(), kSystemDefaultColor, under, blue},      // the top-left pixel's colour
      {icon.get(), green, under, under},
      {icon.get(), kSystemDefaultColor, under, under},       // its top-left pixel as drawn
  };
  for (const Case& c : cases) {
    const std::optional<KeyedPicture> keyed = KeyedPicture::Make(*c.picture, c.key);
    ASSERT_TRUE(keyed.has_value()) << std::hex << c.key;
    Canvas canvas(keyed->width(), keyed->height(), under);
    keyed->Draw(canvas.dc(), 0, 0);
    EXPECT_EQ(canvas.At(2, 2), c.top_left) << std::hex << c.key;
    EXPECT_EQ(canvas.At(keyed->width() - 3, keyed->height() - 3), c.bottom_right) << std::hex << c.key;
  }
}

}  // namespace
}  // namespace quorvane::test
