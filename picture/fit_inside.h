// Where a picture goes when it is fitted inside a client area (picture box display
// mode 2, form background mode 2).
#pragma once

#include <cstdint>

namespace quorvane {

struct PictureRect {
  int32_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const PictureRect& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
};

// The rectangle for a w x h picture in a W x H client area: centred at its own size when
// it fits; otherwise scaled by s = min(W / w, H / h) in double precision, sizes truncated,
// and centred. Never enlarged. Centring halves with integer division. Client sizes below 0
// count as 0; a picture without area gives an empty rectangle at the top-left corner.
PictureRect FitInside(int32_t client_width, int32_t client_height, int32_t picture_width, int32_t picture_height);

}  // namespace quorvane
