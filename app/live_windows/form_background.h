// The background of a form: its back picture in one of four modes, and the back colour
// wherever the picture leaves the area to paint uncovered.
#pragma once

#include <windows.h>

#include <cstdint>

namespace quorvane {

class DrawablePicture;

// Picture modes of a form background.
enum BackPictureMode : int32_t {
  kBackPictureTopLeft = 0,  // natural size at the top-left corner
  kBackPictureTiled = 1,    // tiles at natural size from the top-left corner
  kBackPictureFitted = 2,   // centred, shrunk proportionally when larger than the client area
  kBackPictureStretched = 3,
};

// Paints the background of a client area `client_width` x `client_height` into `dc` for the
// clip box `clip` (client coordinates). `picture` may be nullptr (colour only). Tiles are
// drawn whole, and only those that meet `clip`; the colour fills only what lies inside
// `clip` and outside the picture. `back_colour` may be the sentinel (the button face).
// An unknown mode draws no picture.
void PaintFormBackground(HDC dc, const RECT& clip, int client_width, int client_height,
                         const DrawablePicture* picture, int32_t mode, uint32_t back_colour);

}  // namespace quorvane
