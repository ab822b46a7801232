#include <gtest/gtest.h>

#include <cstdint>

#include "program/shell_execute_result.h"

namespace quorvane {
namespace {

TEST(ShellExecuteResult, EveryResultUpTo32IsAFailureAndAnythingAboveARun) {
  struct Case {
    uint32_t result;
    bool succeeded;
  };
  const Case cases[] = {
      {0, false},   // out of memory or resources
      {2, false},   // file not found
      {5, false},   // access denied
      {31, false},  // no association
      {32, false},  // library not found
      {33, true},
      {0x00400000, true},
      {0xFFFFFFFF, true},
  };
  for (const Case& c : cases) EXPECT_EQ(ShellExecuteSucceeded(c.result), c.succeeded) << c.result;
}

}  // namespace
}  // namespace quorvane
