/*
 * Paints a form's background without flicker by giving the picture its place first and then
 * filling only the rest of the clip box with colour. DrawBackPicture reports the area it took, and
 * PaintFormBackground subtracts that area from a region made of the clip box. Modes that cover the
 * whole client area skip the colour step.
 */
#include "app/live_windows/form_background.h"

#include "handles/unique_handle.h"
#include "template/property_block.h"
#include "picture/fit_inside.h"
#include "picture/tile_span.h"
#include "picture/picture_drawing.h"

namespace quorvane {
namespace {

// Where the picture went; `covers_client` when nothing of the client area is left for
// the colour.
struct PicturePlacement {
  RECT rect{};
  bool covers_client = false;
};

// Tile positions are whole multiples of the picture size: with a 50-pixel-wide picture, column 2
// starts at x = 100. Only the rows and columns in the computed span are visited, both ends
// included.
void DrawTiles(HDC dc, const RECT& clip, int client_width, int client_height, const DrawablePicture& picture) {
  const int w = picture.width(), h = picture.height();
  const TileSpan tiles =
      TilesMeetingClip(client_width, client_height, w, h, clip.left, clip.top, clip.right, clip.bottom);
  if (tiles.empty()) return;
  for (int32_t row = tiles.first_row; row <= tiles.last_row; ++row) {
    for (int32_t column = tiles.first_column; column <= tiles.last_column; ++column) {
      picture.Draw(dc, column * w, row * h);
    }
  }
}

PicturePlacement DrawBackPicture(HDC dc, const RECT& clip, int client_width, int client_height,
                                 const DrawablePicture& picture, int32_t mode) {
  PicturePlacement placed;
  switch (mode) {
    case kBackPictureTopLeft:
      picture.Draw(dc, 0, 0);
      placed.rect = {0, 0, picture.width(), picture.height()};
      break;
    case kBackPictureTiled:
      DrawTiles(dc, clip, client_width, client_height, picture);
      placed.covers_client = true;
      break;
    case kBackPictureFitted: {
      const PictureRect fitted = FitInside(client_width, client_height, picture.width(), picture.height());
      picture.Draw(dc, fitted.left, fitted.top, fitted.width, fitted.height);
      placed.rect = {fitted.left, fitted.top, fitted.left + fitted.width, fitted.top + fitted.height};
      break;
    }
    case kBackPictureStretched:
      picture.Draw(dc, 0, 0, client_width, client_height);
      placed.covers_client = true;
      break;
    // The placement stays empty here, so the colour fills the whole clip box.
    default: break;
  }
  return placed;
}

}  // namespace

void PaintFormBackground(HDC dc, const RECT& clip, int client_width, int client_height,
                         const DrawablePicture* picture, int32_t mode, uint32_t back_colour) {
  if (::IsRectEmpty(&clip)) return;
  PicturePlacement placed;
  if (picture != nullptr) placed = DrawBackPicture(dc, clip, client_width, client_height, *picture, mode);
  if (placed.covers_client) return;

  // What is left of the clip box gets the colour.
  UniqueGdiObject left(::CreateRectRgnIndirect(&clip));
  if (!left) return;
  // For a clip box of 200 x 100 at the origin and an 80 x 100 picture at the top left, the region
  // left over runs from x = 80 to 200.
  if (!::IsRectEmpty(&placed.rect)) {
    UniqueGdiObject covered(::CreateRectRgnIndirect(&placed.rect));
    if (covered) {
      ::CombineRgn(static_cast<HRGN>(left.get()), static_cast<HRGN>(left.get()), static_cast<HRGN>(covered.get()),
                   RGN_DIFF);
    }
  }
  // The mask clears the top byte, which a plain RGB COLORREF keeps at zero: 0x12345678 becomes
  // 0x00345678.
  const COLORREF colour = back_colour == kSystemDefaultColor ? ::GetSysColor(COLOR_BTNFACE)
                                                             : static_cast<COLORREF>(back_colour & 0x00FFFFFFu);
  UniqueGdiObject brush(::CreateSolidBrush(colour));
  if (brush) ::FillRgn(dc, static_cast<HRGN>(left.get()), static_cast<HBRUSH>(brush.get()));
}

}  // namespace quorvane
