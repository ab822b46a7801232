#pragma once
// Mouse pointer pictures: five glowing white-on-blue 32 x 32 pointers with alpha, and the
// monochrome pointing hand the link component's window class uses.

#include <vector>

#include "tools/media/canvas.h"
#include "tools/media/icon_writer.h"

namespace quorvane::media {

constexpr int kPointerSize = 32;

struct HotSpot {
  int x, y;
};

constexpr HotSpot kArrowHotSpot{9, 5};
constexpr HotSpot kHandHotSpot{12, 4};
constexpr HotSpot kIBeamHotSpot{15, 14};
constexpr HotSpot kNoHotSpot{9, 8};
constexpr HotSpot kTriangleHotSpot{11, 7};
constexpr HotSpot kMonochromeHandHotSpot{6, 1};

// Each returns a 32 x 32 canvas, transparent around the glowing pointer; the shape's
// tip or centre lies on the matching hot spot above.
Canvas DrawArrowPointer();
Canvas DrawHandPointer();
Canvas DrawIBeamPointer();
Canvas DrawNoPointer();
Canvas DrawTrianglePointer();

// 32 x 32 white hand with a black outline, index fingertip on kMonochromeHandHotSpot;
// rows top to bottom.
std::vector<MonoPixel> DrawMonochromeHand();

}  // namespace quorvane::media
