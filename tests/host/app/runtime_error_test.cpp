/*
 * Checks the wording of run-time errors and what happens when one is raised. The formatting cases
 * compare nearly every message whole, so a changed line break or punctuation mark fails them. The
 * reporting cases go through CatchRuntimeError, whose hook throws instead of showing the box, and
 * read back the message and code. ReportRuntimeError also raises the event block count of the
 * state shared through Application(), so each reporting case sets that count back at its end.
 */
#include <gtest/gtest.h>

#include "app/state/application_state.h"
#include "app/errors/runtime_error_text.h"
#include "tests/host/app/runtime_error_observer.h"

namespace quorvane {
namespace {

struct BoxTextCase {
  const char* name;
  const char* message;
  int32_t code;
  const char* expected;
};

TEST(ErrorBoxText, HasCodeLineOnlyForCodesAndMessageLineOnlyForMessages) {
  // Code 0 drops the code line, and a null or empty message drops the message line, so null with 0
  // leaves only the heading. A negative code still counts as a code: -1 is printed.
  const BoxTextCase cases[] = {
      {"numbered error", RuntimeErrorMessage(6), 6,
       "运行时出错!\r\n\r\n错误代码：6\r\n\r\n错误信息：调用DLL命令后发现堆栈错误\r\n"},
      {"frame message", kStartWindowFailedMessage, 0, "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"},
      {"empty message with code", "", 3, "运行时出错!\r\n\r\n错误代码：3\r\n\r\n"},
      {"null message, code 0", nullptr, 0, "运行时出错!\r\n\r\n"},
      {"negative code", "x", -1, "运行时出错!\r\n\r\n错误代码：-1\r\n\r\n错误信息：x\r\n"},
  };
  for (const BoxTextCase& c : cases) {
    EXPECT_EQ(BuildErrorBoxText(c.message, c.code), c.expected) << c.name;
  }
}

TEST(ErrorBoxText, NumberedMessagesCoverOneToElevenOnly) {
  EXPECT_EQ(RuntimeErrorMessage(0), nullptr);
  EXPECT_EQ(RuntimeErrorMessage(12), nullptr);
  EXPECT_STREQ(RuntimeErrorMessage(1), "数组成员引用下标超出定义范围");
  EXPECT_STREQ(RuntimeErrorMessage(4), "数组成员引用下标必须大于等于1");
  EXPECT_STREQ(RuntimeErrorMessage(5), "数据或数组类型不匹配");
  EXPECT_STREQ(RuntimeErrorMessage(11), "所提供参数的数据类型不符合要求");
}

TEST(ErrorMessages, MemoryAndNotFoundMessagesCarryTheirValues) {
  EXPECT_EQ(FormatMemoryFailureMessage(1024), "分配 1024 字节内存失败!");
  // Above 2^31 the count stays a count, not a negative number.
  EXPECT_EQ(FormatMemoryFailureMessage(4294967295u), "分配 4294967295 字节内存失败!");
  EXPECT_EQ(FormatFunctionNotFoundMessage("", "NoSuchFunction"),
            "无法找到指定DLL库文件中的输出命令“NoSuchFunction”");
  EXPECT_EQ(FormatFunctionNotFoundMessage("mylib.dll", "#12"),
            "无法找到指定DLL库文件“mylib.dll”中的输出命令“#12”");
  // A long name is not cut.
  const std::string long_name(500, 'a');
  EXPECT_NE(FormatFunctionNotFoundMessage(nullptr, long_name.c_str()).find(long_name), std::string::npos);
}

TEST(ReportRuntimeError, BlocksEventsAndReportsTheNumberedMessage) {
  ApplicationState& state = Application();
  // Taken first because the state is shared: the test asks for one block more than before, not for
  // a fixed count.
  const int32_t blocked_before = state.event_block_count;
  const test::ObservedRuntimeError error = test::CatchRuntimeError([] { ReportRuntimeError(5); });
  EXPECT_EQ(error.code, 5);
  EXPECT_EQ(error.message, "数据或数组类型不匹配");
  EXPECT_EQ(state.event_block_count, blocked_before + 1);
  state.event_block_count = blocked_before;
}

TEST(ReportMemoryFailure, ReportsTheFormattedCountWithCodeZero) {
  const test::ObservedRuntimeError error = test::CatchRuntimeError([] { ReportMemoryFailure(77); });
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.message, "分配 77 字节内存失败!");
  Application().event_block_count = 0;
}

}  // namespace
}  // namespace quorvane
