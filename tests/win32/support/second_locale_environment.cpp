// Linked into every test program that has a second locale's pass (cmake/win32_tests.cmake):
// in that pass, the run stops before its first case unless this process runs off GBK's code
// page, and unless the reader of another process's code page reads this one's right.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>

#include "tests/win32/support/second_locale.h"

namespace quorvane::test {
namespace {

class SecondLocaleCheck : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!InSecondLocalePass()) return;
    ASSERT_EQ(::GetACP(), kSecondLocaleCodePage) << "the second locale's pass runs under the code page "
                                                 << ::GetACP() << ": the locale did not reach the test";
    const std::optional<UINT> read = AnsiCodePageOf(::GetCurrentProcess());
    ASSERT_TRUE(read.has_value()) << "the process block gave no code page";
    ASSERT_EQ(*read, ::GetACP()) << "the process block's code page is not the process's own";
  }
};

[[maybe_unused]] ::testing::Environment* const kSecondLocaleCheck = ::testing::AddGlobalTestEnvironment(new SecondLocaleCheck);

}  // namespace
}  // namespace quorvane::test
