// The frame seen from outside: exit codes of a normal end, of an end requested on another
// thread, and the run-time error boxes of start-up, event lookup and property access.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/win32/app/error_box_reader.h"
#include "tests/win32/support/child_process.h"
#include "tests/win32/support/real_input.h"

namespace quorvane::test {
namespace {

// Returns at most the first 63 bytes of the marker, enough for the short texts the probe writes. A
// file that can't be opened gives the empty text, so a cleanup routine that never ran shows up as
// a failed comparison.
std::string ReadMarker(const std::wstring& path) {
  std::string text;
  if (std::FILE* f = ::_wfopen(path.c_str(), L"r")) {
    char buffer[64] = {};
    text.assign(buffer, std::fread(buffer, 1, sizeof(buffer) - 1, f));
    std::fclose(f);
  }
  return text;
}

TEST(FrameProcess, EscOnTheLastWindowEndsWithCodeZeroAfterTheCleanupRoutine) {
  // The marker path is the same on each run, so the old file is deleted before the probe starts.
  // Otherwise a leftover "main" could pass for this run's result.
  const std::wstring marker = TempFilePath(L"quorvane_frame_run_marker");
  ::DeleteFileW(marker.c_str());
  ChildProcess probe = ChildProcess::StartSibling(L"frame_window_probe.exe", L"run \"" + marker + L"\"");
  ASSERT_TRUE(probe.valid());
  HWND window = WaitForProcessWindow(probe.id(), L"Frame A", 15000);
  ASSERT_NE(window, nullptr);
  ::SetForegroundWindow(window);
  WaitUntil(5000, [&] { return ::GetForegroundWindow() == window; });
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(probe.WaitForExit(15000)) << "Esc did not close the window";
  EXPECT_EQ(probe.ExitCode(), 0u);
  // In run mode the probe installs no relay hook, so nothing follows "main". The word itself shows
  // that the cleanup routine ran on the probe's main thread.
  EXPECT_EQ(ReadMarker(marker), "main");
}

TEST(FrameProcess, ALoopWithoutWindowsReturnsAtOnceWithCodeZero) {
  ChildProcess probe = ChildProcess::StartSibling(L"frame_window_probe.exe", L"no-window");
  ASSERT_TRUE(probe.valid());
  ASSERT_TRUE(probe.WaitForExit(15000));
  EXPECT_EQ(probe.ExitCode(), 0u);
}

TEST(FrameProcess, AnEndRequestedOnAnotherThreadRunsOnTheMainThread) {
  const std::wstring marker = TempFilePath(L"quorvane_frame_thread_marker");
  ::DeleteFileW(marker.c_str());
  ChildProcess probe = ChildProcess::StartSibling(L"frame_window_probe.exe", L"thread-end \"" + marker + L"\"");
  ASSERT_TRUE(probe.valid());
  ASSERT_TRUE(probe.WaitForExit(15000));
  // The 7 is the code the second thread hands to EndProgram. The probe returns 3 if its message
  // loop comes back instead, so the two outcomes can't be confused.
  EXPECT_EQ(probe.ExitCode(), 7u);
  EXPECT_EQ(ReadMarker(marker), "main events-blocked")
      << "the cleanup routine ran on the wrong thread, or events were still delivered when the end reached it";
}

// In each mode the probe returns 3 when the frame call under test comes back. An exit code of -1
// therefore shows that the error path ended the process inside that call.
TEST(FrameProcess, FatalConditionsShowTheirMessageAndExitWithMinusOne) {
  struct Case {
    const wchar_t* exe;
    const wchar_t* arguments;
    const wchar_t* message;
  } cases[] = {
      {L"frame_window_probe.exe", L"bad-template", L"载入窗口模板数据段出错!"},
      {L"frame_window_probe.exe", L"unknown-handler", L"载入窗口模板数据段出错!"},
      {L"frame_window_probe.exe", L"unknown-window-event", L"未找到引发事件的窗口"},
      {L"frame_window_probe.exe", L"property-unknown-window", L"未载入欲访问窗口组件所在的窗口"},
      {L"frame_window_probe.exe", L"own-property-not-live", L"指定窗口尚未载入"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    ChildProcess probe = ChildProcess::StartSibling(c.exe, c.arguments);
    ASSERT_TRUE(probe.valid());
    HWND box = WaitForErrorBox(probe.id(), 15000);
    ASSERT_NE(box, nullptr) << "no box titled 错误";
    EXPECT_EQ(SplitLines(ReadErrorBoxText(box)),
              (std::vector<std::wstring>{L"运行时出错!", L"", std::wstring(L"错误信息：") + c.message, L""}));
    PressOk(box);
    ASSERT_TRUE(probe.WaitForExit(15000));
    // An exit code is an unsigned 32-bit value, so -1 reads as 0xFFFFFFFF.
    EXPECT_EQ(probe.ExitCode(), 0xFFFFFFFFu);
  }
}

}  // namespace
}  // namespace quorvane::test
