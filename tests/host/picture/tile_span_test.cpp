// The tiles of a tiled background that a paint with a given clip box has to draw.
#include <gtest/gtest.h>

#include "picture/tile_span.h"

namespace quorvane {
namespace {

// Expected spans read first column, last column, first row, last row, with both ends included. The
// clip's right and bottom are exclusive: a clip ending at 30 over tiles 30 wide has 29 as its last
// pixel, and 29 / 30 gives column 0. For the whole client 100 wide, 99 / 30 gives column 3.
TEST(TilesMeetingClip, Table) {
  struct Case {
    const char* name;
    int32_t W, H, w, h;
    int32_t left, top, right, bottom;  // clip box
    TileSpan expected;
  } const cases[] = {
      {"whole client, last row and column partly outside", 100, 50, 30, 20, 0, 0, 100, 50, {0, 3, 0, 2}},
      {"whole client, exact multiple", 90, 40, 30, 20, 0, 0, 90, 40, {0, 2, 0, 1}},
      {"clip inside one tile", 100, 50, 30, 20, 35, 25, 40, 30, {1, 1, 1, 1}},
      {"clip ends on a tile edge: the next tile is not met", 100, 50, 30, 20, 0, 0, 30, 20, {0, 0, 0, 0}},
      {"clip starts on a tile edge", 100, 50, 30, 20, 30, 20, 31, 21, {1, 1, 1, 1}},
      {"clip across a tile edge", 100, 50, 30, 20, 29, 19, 31, 21, {0, 1, 0, 1}},
      {"clip beyond the client is cut to it", 100, 50, 30, 20, -10, -10, 500, 500, {0, 3, 0, 2}},
      {"the tool's form: one tile", 671, 310, 1024, 649, 0, 0, 671, 310, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const TileSpan s = TilesMeetingClip(c.W, c.H, c.w, c.h, c.left, c.top, c.right, c.bottom);
    // A span of all zeros means one tile, not none, so emptiness needs a check of its own.
    EXPECT_FALSE(s.empty()) << c.name;
    EXPECT_EQ(s.first_column, c.expected.first_column) << c.name;
    EXPECT_EQ(s.last_column, c.expected.last_column) << c.name;
    EXPECT_EQ(s.first_row, c.expected.first_row) << c.name;
    EXPECT_EQ(s.last_row, c.expected.last_row) << c.name;
  }
}

// Only empty() is checked, which leaves the indices of an empty span open. Two rows put the clip
// exactly against the client's edge, at 100 and at 0, where an inclusive comparison would wrongly
// find a tile. The row without width needs an answer where dividing by the tile width is
// impossible.
TEST(TilesMeetingClip, NothingToDraw) {
  struct Case {
    const char* name;
    int32_t W, H, w, h, left, top, right, bottom;
  } const cases[] = {
      {"empty clip", 100, 50, 30, 20, 10, 10, 10, 20},
      {"clip right of the client", 100, 50, 30, 20, 100, 0, 120, 50},
      {"clip above the client", 100, 50, 30, 20, 0, -20, 100, 0},
      {"picture without width", 100, 50, 0, 20, 0, 0, 100, 50},
      {"client without height", 100, 0, 30, 20, 0, 0, 100, 50},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(TilesMeetingClip(c.W, c.H, c.w, c.h, c.left, c.top, c.right, c.bottom).empty()) << c.name;
  }
}

}  // namespace
}  // namespace quorvane
