// Where the image button puts its picture and caption for the four align styles.
#include <gtest/gtest.h>

#include "widgets/super_btn_layout.h"

namespace quorvane {
namespace {

TEST(SuperBtnLayout, PlacesThePictureAndTrimsTheCaptionPerAlignStyle) {
  const BoxRect item{0, 0, 104, 32};
  struct Case {
    const char* name;
    int32_t align;
    int32_t w, h;
    bool caption;
    int32_t x, y;
    BoxRect text;
  } cases[] = {
      {"left, caption", 0, 20, 10, true, 3, 11, {23, 0, 104, 32}},
      {"left, no caption: centred both ways", 0, 20, 10, false, 42, 11, {0, 0, 104, 32}},
      {"top, caption: top is 3 from the client edge, text below the picture height", 1, 20, 10, true, 42, 3,
       {0, 10, 104, 32}},
      {"top, no caption", 1, 20, 10, false, 42, 11, {0, 0, 104, 32}},
      {"right, caption", 2, 20, 10, true, 81, 11, {3, 0, 81, 32}},
      {"right, no caption: centred across, left at the top", 2, 20, 10, false, 42, 0, {0, 0, 104, 32}},
      {"under: corner, caption over it", 3, 204, 40, true, 0, 0, {0, 0, 104, 32}},
      {"oversized picture centred with a negative offset", 0, 204, 40, false, -50, -4, {0, 0, 104, 32}},
      {"a choice out of range is clamped", 9, 204, 40, true, 0, 0, {0, 0, 104, 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PicturePlacement place = PlaceButtonPicture(c.align, item, 104, c.w, c.h, c.caption);
    EXPECT_EQ(place.x, c.x);
    EXPECT_EQ(place.y, c.y);
    EXPECT_EQ(place.text, c.text);
  }
}

TEST(SuperBtnLayout, RightAndTopAlignMeasureFromTheClientAreaNotTheItem) {
  // An item rectangle that does not start at 0 shows which edge each rule uses.
  const PicturePlacement place = PlaceButtonPicture(2, BoxRect{10, 0, 110, 30}, 120, 20, 10, true);
  EXPECT_EQ(place.x, 120 - 3 - 20);
  EXPECT_EQ(place.text, (BoxRect{3, 0, 110 - 3 - 10 - 20, 30}));

  // Picture on top: centred across the item, but 3 from the client area's top, not the item's.
  const PicturePlacement top = PlaceButtonPicture(1, BoxRect{10, 6, 110, 36}, 120, 20, 10, true);
  EXPECT_EQ(top.x, 10 + (100 - 20) / 2);
  EXPECT_EQ(top.y, 3);
  EXPECT_EQ(top.text, (BoxRect{10, 6 + 10, 110, 36}));
}

TEST(SuperBtnLayout, PressOffsetsAndCaptionCentring) {
  EXPECT_EQ(PressOffset(0), (BoxOffset{1, 1}));
  EXPECT_EQ(PressOffset(1), (BoxOffset{0, 2}));
  EXPECT_EQ(PressOffset(-4), (BoxOffset{1, 1}));
  EXPECT_EQ(PressOffset(7), (BoxOffset{0, 2}));
  // A wrapped caption is centred as a block, halving toward zero; one wider than the box
  // gets a negative offset.
  EXPECT_EQ(CentreMeasuredCaption({0, 0, 41, 33}, {0, 0, 104, 32}), (BoxRect{31, 0, 72, 33}));  // -1 / 2 is 0
  EXPECT_EQ(CentreMeasuredCaption({1, 1, 42, 13}, {1, 1, 105, 33}), (BoxRect{32, 11, 73, 23}));
  EXPECT_EQ(CentreMeasuredCaption({0, 0, 110, 12}, {0, 0, 104, 32}), (BoxRect{-3, 10, 107, 22}));
}

}  // namespace
}  // namespace quorvane
