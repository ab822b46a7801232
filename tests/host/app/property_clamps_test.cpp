// The clamps the frame applies when a program writes a position or a size.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/windows/property_access.h"

namespace quorvane {
namespace {

TEST(PropertyClamps, PositionsStayWithin32627EitherWayAndSizesFrom0) {
  struct Case {
    int32_t written;
    int32_t position;
    int32_t size;
  } cases[] = {
      {40000, 32627, 32627},
      {32628, 32627, 32627},
      {32627, 32627, 32627},
      {-32627, -32627, 0},
      {-32628, -32627, 0},
      {INT32_MIN, -32627, 0},
      {-5, -5, 0},
      {0, 0, 0},
      {17, 17, 17},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampPosition(c.written), c.position) << c.written;
    EXPECT_EQ(ClampSize(c.written), c.size) << c.written;
  }
}

}  // namespace
}  // namespace quorvane
