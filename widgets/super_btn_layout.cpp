/*
 * Works out where picture and caption go, as plain integer arithmetic without state or drawing
 * calls. PlaceButtonPicture positions the picture and takes its room out of the caption rectangle;
 * the other functions centre a measured text in a box and shift rectangles by an offset such as
 * that of a press.
 */
#include "widgets/super_btn_layout.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr int32_t kMargin = 3;

// Division truncates toward zero: size 31 in extent 20 gives -11 / 2 = -5, not -6.
int32_t Centred(int32_t start, int32_t extent, int32_t size) { return start + (extent - size) / 2; }

}  // namespace

BoxOffset PressOffset(int32_t press_style) {
  return std::clamp(press_style, 0, 1) == 0 ? BoxOffset{1, 1} : BoxOffset{0, 2};
}

PicturePlacement PlaceButtonPicture(int32_t align_style, const BoxRect& item, int32_t client_width, int32_t w,
                                    int32_t h, bool has_caption) {
  PicturePlacement out;
  out.text = item;
  out.x = item.left;
  out.y = item.top;
  switch (std::clamp(align_style, 0, 3)) {
    case kAlignPictureLeft:
      if (has_caption) {
        out.x = item.left + kMargin;
        // With the item from 0 to 100 and w 16, the picture stands at 3 and the text starts at 19,
        // right after it.
        out.text.left += w + kMargin;
      } else {
        out.x = Centred(item.left, item.width(), w);
      }
      out.y = Centred(item.top, item.height(), h);
      break;
    case kAlignPictureTop:
      out.x = Centred(item.left, item.width(), w);
      if (has_caption) {
        out.y = kMargin;  // from the client area's top, whatever the item rectangle says
        out.text.top += h;
      } else {
        out.y = Centred(item.top, item.height(), h);
      }
      break;
    case kAlignPictureRight:
      if (has_caption) {
        // Must precede the next line, as it uses the old text.left. For an item from 0 to 100,
        // client width 100 and w 16, right becomes 100 - 19 = 81, which is also the picture's x.
        out.text.right -= kMargin + out.text.left + w;
        out.text.left = kMargin;
        out.x = client_width - kMargin - w;
        out.y = Centred(item.top, item.height(), h);
      } else {
        out.x = Centred(item.left, item.width(), w);  // the picture stays at the top
      }
      break;
    default:  // kAlignPictureUnder
      break;
  }
  return out;
}

BoxRect CentreMeasuredCaption(const BoxRect& measured, const BoxRect& box) {
  const int32_t left = box.left + (box.width() - measured.width()) / 2;
  const int32_t top = box.top + (box.height() - measured.height()) / 2;
  return {left, top, left + measured.width(), top + measured.height()};
}

BoxRect Moved(const BoxRect& rect, BoxOffset offset) {
  return {rect.left + offset.dx, rect.top + offset.dy, rect.right + offset.dx, rect.bottom + offset.dy};
}

}  // namespace quorvane
