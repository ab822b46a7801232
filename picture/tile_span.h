// Which tiles of a picture laid edge to edge from the top-left corner of a client area
// (form background mode 1) meet a clip box, so a paint draws only those.
#pragma once

#include <cstdint>

namespace quorvane {

// Tiles (column, row) for first_column <= column <= last_column and first_row <= row <=
// last_row; tile (i, j) lies at (i * picture width, j * picture height).
struct TileSpan {
  int32_t first_column = 0, last_column = -1;
  int32_t first_row = 0, last_row = -1;

  bool empty() const { return last_column < first_column || last_row < first_row; }
};

// The tiles of a w x h picture whose position lies inside the W x H client area and whose
// rectangle meets the clip box [clip_left, clip_right) x [clip_top, clip_bottom). Empty
// when the picture or the client area has no area or the clip box misses the client area.
TileSpan TilesMeetingClip(int32_t client_width, int32_t client_height, int32_t picture_width,
                          int32_t picture_height, int32_t clip_left, int32_t clip_top, int32_t clip_right,
                          int32_t clip_bottom);

}  // namespace quorvane
