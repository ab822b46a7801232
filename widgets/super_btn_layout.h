// Where the image button puts its picture and its caption: the four align styles, the
// press offset and the centring of a measured caption. Portable: plain integer rectangles
// in the button's client coordinates (right and bottom exclusive).
#pragma once

#include <cstdint>

namespace quorvane {

struct BoxRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t width() const { return right - left; }
  int32_t height() const { return bottom - top; }
  bool operator==(const BoxRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

struct BoxOffset {
  int32_t dx = 0, dy = 0;
  bool operator==(const BoxOffset& o) const { return dx == o.dx && dy == o.dy; }
};

// Align styles (AlignStyle) and press styles (PressStyle).
enum : int32_t {
  kAlignPictureLeft = 0,   // "图左文右"
  kAlignPictureTop = 1,    // "图上文下"
  kAlignPictureRight = 2,  // "图右文左"
  kAlignPictureUnder = 3,  // "图文混排": picture at the corner, caption over it
};

// (1, 1) for PressStyle 0 (left to right), (0, 2) for 1 (top to bottom); other values are
// clamped into 0..1 first.
BoxOffset PressOffset(int32_t press_style);

struct PicturePlacement {
  int32_t x = 0, y = 0;  // the picture's top-left corner
  BoxRect text;          // what is left for the caption
};

// The picture's place for a w x h picture in `item` (the item rectangle; the caption starts
// as a copy of it) and the caption rectangle that remains, for `align_style` (clamped into
// 0..3). `client_width` is the button's client width (style 2 measures from it). Centring
// halves with integer division, so an oversized picture gets a negative offset.
PicturePlacement PlaceButtonPicture(int32_t align_style, const BoxRect& item, int32_t client_width, int32_t w,
                                    int32_t h, bool has_caption);

// `measured` (a caption measured from `box`'s top-left corner) moved so that it is centred
// inside `box` both ways, with integer halving.
BoxRect CentreMeasuredCaption(const BoxRect& measured, const BoxRect& box);

// `rect` moved by `offset`.
BoxRect Moved(const BoxRect& rect, BoxOffset offset);

}  // namespace quorvane
