// The form background painted on a memory DC: the tool's own picture W1, tiles with the
// last row and column cut by the client area, only the tiles a paint needs, the other
// picture modes and the colour around them.
#include <gtest/gtest.h>

#include <windows.h>

#include "tests/win32/components_picbox/test_canvas.h"
#include "program/embedded_template.h"
#include "app/live_windows/form_background.h"
#include "template/property_block.h"
#include "template/unit_record.h"
#include "template/window_properties.h"
#include "template/window_template.h"
#include "picture/picture_decoder.h"
#include "picture/picture_drawing.h"

namespace quorvane::test {
namespace {

// Canvases start in this colour, so a pixel that still has it was never painted. Tile cannot
// produce it, because its red is at least 20.
constexpr COLORREF kMarker = RGB(1, 2, 3);
constexpr COLORREF kBackColour = RGB(0, 128, 64);

// Red grows only with x and green only with y, so one pixel's colour tells which tile position it
// came from. The largest values, 200, 180 and 210 for the channels, still fit a byte.
COLORREF Tile(int x, int y) { return RGB(20 + 30 * x, 20 + 40 * y, 90 + 5 * x * y); }  // 7 x 5

std::unique_ptr<DrawablePicture> TilePicture() { return DrawablePicture::FromBytes(PatternBmp(7, 5, Tile)); }

// The main window's settings in the embedded template.
WindowProperties MainWindowSettings() {
  // Failed reads are not reported: the caller gets the settings as they stand at that point, so it
  // has to check a value before relying on them. The window is taken from the first unit of the
  // first form.
  WindowTemplate tmpl;
  WindowProperties settings;
  if (!ReadWindowTemplate(EmbeddedTemplate(), tmpl).ok() || tmpl.forms.empty()) return settings;
  UnitRecord window;
  if (ReadUnitRecord(tmpl.forms[0].units[0].record, window).ok()) {
    (void)ReadWindowProperties(window.property_block, settings);
  }
  return settings;
}

TEST(FormBackground, TheToolsOwnPictureTilesIntoItsClientAreaAsDecoded) {
  const WindowProperties settings = MainWindowSettings();
  ASSERT_EQ(settings.BackPictureMode, kBackPictureTiled);
  // The same bytes are also decoded without DrawablePicture, so the expected pixels come from the
  // decoder and not from the drawing code under test. The size check matters too: a picture
  // smaller than 671 x 310 would repeat inside the canvas.
  const std::optional<DecodedPicture> source = DecodePicture(settings.BackPicture);
  ASSERT_TRUE(source.has_value());
  ASSERT_EQ(source->kind, PictureKind::kJpeg);
  ASSERT_EQ(source->width, 1024);
  ASSERT_EQ(source->height, 649);
  auto picture = DrawablePicture::FromBytes(settings.BackPicture);
  ASSERT_NE(picture, nullptr);

  // The main window's client area: the picture's top-left part, never repeated.
  Canvas canvas(671, 310, kMarker);
  PaintFormBackground(canvas.dc(), RECT{0, 0, 671, 310}, 671, 310, picture.get(), settings.BackPictureMode,
                      settings.BackColor);
  // The four corners of the client area, 670 and 309 being its last column and row, then three
  // points inside.
  const POINT probes[] = {{0, 0}, {670, 0}, {0, 309}, {670, 309}, {335, 155}, {100, 250}, {600, 40}};
  for (const POINT& p : probes) {
    EXPECT_EQ(canvas.At(p.x, p.y), ColourOfPixel(source->At(p.x, p.y))) << p.x << ", " << p.y;
  }
}

TEST(FormBackground, TilesFillTheClientAndTheLastRowAndColumnAreCut) {
  auto picture = TilePicture();
  ASSERT_NE(picture, nullptr);
  // 30 x 12 is no multiple of 7 x 5: the fifth column keeps 2 pixels, the third row 2.
  Canvas canvas(30, 12, kMarker);
  PaintFormBackground(canvas.dc(), RECT{0, 0, 30, 12}, 30, 12, picture.get(), kBackPictureTiled, kBackColour);
  for (int y = 0; y < 12; ++y) {
    // The remainders fold a client pixel back into the tile: (29, 11) is in the cut column and the
    // cut row, and must show Tile(1, 1), which is RGB(50, 60, 95).
    for (int x = 0; x < 30; ++x) ASSERT_EQ(canvas.At(x, y), Tile(x % 7, y % 5)) << x << ", " << y;
  }
}

TEST(FormBackground, APaintDrawsOnlyTheTilesThatMeetItsClipBoxAndThoseWhole) {
  auto picture = TilePicture();
  ASSERT_NE(picture, nullptr);
  // The clip box is only an argument here. The canvas DC has no clip region of its own, so
  // painting outside the wanted tile reaches the pixels and can be probed.
  Canvas canvas(30, 12, kMarker);
  // Inside tile (1, 1), which covers x 7..13, y 5..9.
  PaintFormBackground(canvas.dc(), RECT{8, 6, 12, 9}, 30, 12, picture.get(), kBackPictureTiled, kBackColour);
  EXPECT_EQ(canvas.At(9, 7), Tile(2, 2));
  EXPECT_EQ(canvas.At(7, 5), Tile(0, 0)) << "the tile that meets the clip box is drawn whole";
  EXPECT_EQ(canvas.At(13, 9), Tile(6, 4));
  // The four middle points lie just left of, right of, above and below tile (1, 1), one pixel
  // beyond its edges. The first and last are the far corners of the client area.
  for (const POINT& p : {POINT{0, 0}, POINT{6, 5}, POINT{14, 7}, POINT{9, 4}, POINT{9, 10}, POINT{29, 11}}) {
    EXPECT_EQ(canvas.At(p.x, p.y), kMarker) << "tile outside the clip box drawn at " << p.x << ", " << p.y;
  }
}

TEST(FormBackground, ModesThatLeaveRoomFillOnlyTheRestOfTheClipBoxWithTheColour) {
  auto small = TilePicture();
  // Shrunk to 30 pixels wide, the seam between red and blue falls at x 15. The colour probes at 2
  // and 27 stay far from it, so blending at the seam cannot affect them.
  auto wide = DrawablePicture::FromBytes(HalvesBmp(40, 10, RGB(255, 0, 0), RGB(0, 0, 255)));
  // One colour throughout, so the stretched result is the same at each probe however the scaling
  // picks or mixes pixels.
  auto plain = DrawablePicture::FromBytes(PatternBmp(4, 4, [](int, int) { return RGB(200, 100, 0); }));
  ASSERT_TRUE(small && wide && plain);
  struct Probe {
    int x, y;
    COLORREF expected;
  };
  struct Case {
    const char* name;
    // Borrowed from the pointers above, which outlive the table; null stands for a form without a
    // picture.
    const DrawablePicture* picture;
    int32_t mode;
    RECT clip;
    // Probes sit on both sides of an edge where they can. Fitted, the 7 x 5 tile starts at (30 -
    // 7) / 2 = 11 and (12 - 5) / 2 = 3, so it covers x 11..17 and y 3..7, and x 10 and 18 must
    // already be background. The clip box {5, 3, 10, 7} ends before x 10 and y 7, so (20, 10)
    // keeps the marker.
    std::vector<Probe> probes;
  } const cases[] = {
      {"top-left, natural size", small.get(), kBackPictureTopLeft, {0, 0, 30, 12},
       {{0, 0, Tile(0, 0)}, {6, 4, Tile(6, 4)}, {7, 0, kBackColour}, {0, 5, kBackColour}, {29, 11, kBackColour}}},
      {"top-left, colour only inside the clip box", small.get(), kBackPictureTopLeft, {5, 3, 10, 7},
       {{8, 4, kBackColour}, {20, 10, kMarker}, {2, 8, kMarker}}},
      {"fitted: smaller is centred, not enlarged", small.get(), kBackPictureFitted, {0, 0, 30, 12},
       {{11, 3, Tile(0, 0)}, {17, 7, Tile(6, 4)}, {10, 3, kBackColour}, {18, 7, kBackColour}, {14, 2, kBackColour},
        {14, 8, kBackColour}}},
      // 40 x 10 in 30 x 12: scale 0.75, 30 x 7 at (0, 2).
      {"fitted: larger shrinks by one factor", wide.get(), kBackPictureFitted, {0, 0, 30, 12},
       {{2, 5, RGB(255, 0, 0)}, {27, 5, RGB(0, 0, 255)}, {15, 0, kBackColour}, {15, 1, kBackColour},
        {15, 9, kBackColour}, {15, 11, kBackColour}}},
      {"stretched over the client area", plain.get(), kBackPictureStretched, {0, 0, 30, 12},
       {{0, 0, RGB(200, 100, 0)}, {29, 11, RGB(200, 100, 0)}, {15, 6, RGB(200, 100, 0)}}},
      {"no picture: colour", nullptr, kBackPictureTiled, {0, 0, 30, 12}, {{0, 0, kBackColour}, {29, 11, kBackColour}}},
      {"unknown mode: colour", small.get(), 7, {0, 0, 30, 12}, {{0, 0, kBackColour}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new canvas for each case, so that paint left by one mode cannot satisfy the probes of the
    // next.
    Canvas canvas(30, 12, kMarker);
    PaintFormBackground(canvas.dc(), c.clip, 30, 12, c.picture, c.mode, kBackColour);
    for (const Probe& p : c.probes) EXPECT_EQ(canvas.At(p.x, p.y), p.expected) << p.x << ", " << p.y;
  }
}

// The expected button face is read from the system at run time, so the test holds under any colour
// scheme. The empty clip box has no width but is 5 high, and the probe (4, 5) lies on its left
// edge, where a fill that ignored the missing width would show.
TEST(FormBackground, TheColourSentinelIsTheButtonFaceAndAnEmptyClipPaintsNothing) {
  Canvas canvas(10, 10, kMarker);
  PaintFormBackground(canvas.dc(), RECT{0, 0, 10, 10}, 10, 10, nullptr, kBackPictureTiled, kSystemDefaultColor);
  EXPECT_EQ(canvas.At(5, 5), ::GetSysColor(COLOR_BTNFACE));
  Canvas untouched(10, 10, kMarker);
  PaintFormBackground(untouched.dc(), RECT{4, 4, 4, 9}, 10, 10, nullptr, kBackPictureTiled, kBackColour);
  EXPECT_EQ(untouched.At(4, 5), kMarker);
}

}  // namespace
}  // namespace quorvane::test
