#include "picture/tile_span.h"

#include <algorithm>

namespace quorvane {

TileSpan TilesMeetingClip(int32_t client_width, int32_t client_height, int32_t picture_width,
                          int32_t picture_height, int32_t clip_left, int32_t clip_top, int32_t clip_right,
                          int32_t clip_bottom) {
  if (picture_width <= 0 || picture_height <= 0 || client_width <= 0 || client_height <= 0) return {};
  // Only the part of the clip box inside the client area can meet a tile that starts there.
  const int32_t left = std::max(clip_left, 0), top = std::max(clip_top, 0);
  const int32_t right = std::min(clip_right, client_width), bottom = std::min(clip_bottom, client_height);
  if (left >= right || top >= bottom) return {};
  // Tile i covers [i * w, (i + 1) * w): the first one to meet x = left is left / w, the
  // last one to meet x = right - 1 is (right - 1) / w. Every such tile starts before
  // right <= W, so it lies inside the client area.
  return {left / picture_width, (right - 1) / picture_width, top / picture_height, (bottom - 1) / picture_height};
}

}  // namespace quorvane
