// Fitting a picture inside a client area: centred at natural size when it fits, else
// shrunk by one factor, never enlarged.
#include <gtest/gtest.h>

#include "picture/fit_inside.h"

namespace quorvane {
namespace {

TEST(FitInside, Table) {
  struct Case {
    const char* name;
    int32_t W, H, w, h;
    PictureRect expected;
  } const cases[] = {
      {"smaller: centred, not enlarged", 336, 312, 100, 50, {118, 131, 100, 50}},
      {"odd leftover halves down", 11, 11, 4, 4, {3, 3, 4, 4}},
      {"exact fit", 336, 312, 336, 312, {0, 0, 336, 312}},
      {"too wide: width decides", 200, 200, 400, 100, {0, 75, 200, 50}},
      {"too tall: height decides", 200, 200, 100, 400, {75, 0, 50, 200}},
      {"too tall only: both sides shrink", 400, 100, 100, 200, {175, 0, 50, 100}},
      {"the photo in a smaller box", 155, 134, 310, 269, {0, 0, 154, 134}},
      {"truncated, not rounded", 100, 100, 300, 200, {0, 17, 100, 66}},
      // 570 * (336 / 570.0) is just below 336 in double precision: a pixel is lost.
      {"floating-point scale", 336, 1000, 570, 100, {0, 471, 335, 58}},
      {"empty client", 0, 0, 10, 10, {0, 0, 0, 0}},
      {"negative client counts as empty", -5, 20, 10, 10, {0, 10, 0, 0}},
      {"picture without area", 100, 100, 0, 10, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const PictureRect r = FitInside(c.W, c.H, c.w, c.h);
    EXPECT_EQ(r, c.expected) << c.name << ": got " << r.left << ", " << r.top << ", " << r.width << " x " << r.height;
  }
}

}  // namespace
}  // namespace quorvane
