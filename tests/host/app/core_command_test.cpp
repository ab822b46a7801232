#include <gtest/gtest.h>

#include "app/values/core_command.h"
#include "app/values/value_types.h"
#include "tests/host/app/runtime_error_observer.h"

namespace quorvane {
namespace {

// Sums the low words of its arguments into an integer result.
void SumCommand(CommandValue* result, uint32_t count, const CommandValue* arguments) {
  result->type = kTypeInt32;
  for (uint32_t i = 0; i < count; ++i) result->data_low += arguments[i].data_low;
}

// Leaves the result record as it found it.
void SilentCommand(CommandValue*, uint32_t, const CommandValue*) {}

TEST(CallCoreCommand, StartsFromAZeroedResultAndPassesTheRecords) {
  const CommandValue arguments[] = {{2, 0, kTypeInt32}, {40, 0, kTypeInt32}};
  const CommandValue sum = CallCoreCommand(&SumCommand, 2, arguments);
  EXPECT_EQ(sum.data_low, 42u);
  EXPECT_EQ(sum.data_high, 0u);
  EXPECT_EQ(sum.type, kTypeInt32);

  const CommandValue nothing = CallCoreCommand(&SilentCommand, 0, nullptr);
  EXPECT_EQ(nothing.data_low, 0u);
  EXPECT_EQ(nothing.data_high, 0u);
  EXPECT_EQ(nothing.type, 0u);
}

TEST(CallCoreCommand, ResultOfAnotherTypeIsError5) {
  const CommandValue text_result{0x1000, 0, kTypeText};
  EXPECT_EQ(ExpectResultType(text_result, kTypeText).data_low, 0x1000u);
  const test::ObservedRuntimeError error =
      test::CatchRuntimeError([&] { ExpectResultType(text_result, kTypeInt32); });
  EXPECT_EQ(error.code, 5);
  // An array of texts is not a text.
  EXPECT_EQ(test::CatchRuntimeError([] { ExpectResultType({0, 0, kTypeText | kArrayTypeFlag}, kTypeText); }).code, 5);
}

}  // namespace
}  // namespace quorvane
