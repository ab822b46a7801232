// Run-time errors seen from outside the process that raises them: the box's title and
// lines, the OK button, the exit code 0xFFFFFFFF, and a cleanup routine that does not run.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/win32/app/error_box_reader.h"
#include "tests/win32/support/child_process.h"
#include "tests/win32/support/second_locale.h"

namespace quorvane::test {
namespace {

bool FileExists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

struct ErrorCase {
  const char* name;
  std::wstring arguments;
  std::vector<std::wstring> lines;
};

// Runs the probe, checks its box line by line, presses OK and checks the exit code.
void ExpectErrorBox(const ErrorCase& c) {
  SCOPED_TRACE(c.name);
  ChildProcess probe = ChildProcess::StartSibling(L"app_frame_probe.exe", c.arguments);
  ASSERT_TRUE(probe.valid());
  HWND box = WaitForErrorBox(probe.id(), 15000);
  ASSERT_NE(box, nullptr) << "no box titled 错误";
  EXPECT_EQ(SecondLocaleMismatchIn(probe.handle(), "the program showing the box"), "");
  EXPECT_EQ(SplitLines(ReadErrorBoxText(box)), c.lines);
  EXPECT_FALSE(probe.WaitForExit(0)) << "the process ended before the box was closed";
  PressOk(box);
  ASSERT_TRUE(probe.WaitForExit(15000));
  EXPECT_EQ(probe.ExitCode(), 0xFFFFFFFFu);
}

TEST(ErrorBox, ShowsCodeAndMessageLinesThenExitsWithMinusOne) {
  const std::wstring marker = TempFilePath(L"quorvane_cleanup_marker");
  ::DeleteFileW(marker.c_str());
  const ErrorCase cases[] = {
      {"numbered error", L"error 4 \"" + marker + L"\"",
       {L"运行时出错!", L"", L"错误代码：4", L"", L"错误信息：数组成员引用下标必须大于等于1", L""}},
      {"frame message", L"frame", {L"运行时出错!", L"", L"错误信息：载入启动窗口失败", L""}},
      {"memory", L"memory", {L"运行时出错!", L"", L"错误信息：分配 2147483632 字节内存失败!", L""}},
  };
  for (const ErrorCase& c : cases) ExpectErrorBox(c);
  EXPECT_FALSE(FileExists(marker)) << "the cleanup routine ran after a run-time error";
}

TEST(ErrorBox, FunctionFoundInNoDefaultLibraryNamesItself) {
  ExpectErrorBox({"missing", L"missing",
                  {L"运行时出错!", L"", L"错误信息：无法找到指定DLL库文件中的输出命令“QuorvaneNoSuchFunction”", L""}});
}

TEST(ErrorBox, StackMismatchAfterACallIsError6) {
  const std::vector<std::wstring> lines = {L"运行时出错!", L"", L"错误代码：6", L"", L"错误信息：调用DLL命令后发现堆栈错误", L""};
  // A callee that leaves an argument behind, and one that takes a word it was not given.
  ExpectErrorBox({"stack", L"stack", lines});
  ExpectErrorBox({"stack-short", L"stack-short", lines});
}

TEST(ErrorBox, AnErrorInTheCleanupOfANormalEndIsShownOnce) {
  const std::wstring marker = TempFilePath(L"quorvane_cleanup_error_marker");
  ::DeleteFileW(marker.c_str());
  ExpectErrorBox({"cleanup error", L"cleanup-error \"" + marker + L"\"",
                  {L"运行时出错!", L"", L"错误代码：5", L"", L"错误信息：数据或数组类型不匹配", L""}});
  EXPECT_TRUE(FileExists(marker)) << "the cleanup routine did not run";
  ::DeleteFileW(marker.c_str());
}

}  // namespace
}  // namespace quorvane::test
