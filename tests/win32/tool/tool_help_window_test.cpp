// The help window end to end, in a tool started with no game: how it keeps itself in front
// of the main window it disabled, and that opening and closing it leaves nothing behind in
// the tool's process.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstddef>

#include "handles/unique_handle.h"
#include "tests/win32/support/wine_pace.h"
#include "tests/win32/tool/tool_session.h"

namespace quorvane::test {
namespace {

class ToolHelpWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    tool_ = ToolSession::Start();
    ASSERT_NE(tool_.main(), nullptr) << "the main window did not appear";
  }
  void TearDown() override {
    if (tool_.process().valid() && !tool_.process().WaitForExit(0)) tool_.process().Terminate();
  }

  ToolSession tool_;
};

TEST_F(ToolHelpWindow, ActivatingTheDisabledMainWindowBringsTheHelpWindowForward) {
  const HWND main = tool_.main();
  const HWND help = tool_.OpenHelp();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(WaitUntil(5000, [&] { return !::IsWindowEnabled(main); }));

  // A window of this test in front first, so that the help window can come back only through
  // the main window's activation.
  UniqueWindow other(::CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr,
                                       nullptr, ::GetModuleHandleW(nullptr), nullptr));
  ASSERT_TRUE(other.valid());
  ::SetForegroundWindow(other.get());
  ASSERT_TRUE(WaitUntil(5000, [&] { return ::GetForegroundWindow() == other.get(); }));

  // The main window activated the way the task bar or Alt+Tab would do it. (Under Wine with no
  // window manager a click on a disabled window activates nothing at all.)
  ::SetForegroundWindow(main);
  ASSERT_TRUE(WaitUntil(5000, [&] { return ::GetForegroundWindow() == help; }))
      << "in front: " << (::GetForegroundWindow() == main ? "the disabled main window" : "another window");
  EXPECT_FALSE(::IsWindowEnabled(main)) << "the activation enabled the main window under the open help window";
}

struct ThreadWindowCount {
  DWORD thread_id;
  size_t count;
};

BOOL CALLBACK CountChild(HWND, LPARAM context) {
  ++reinterpret_cast<ThreadWindowCount*>(context)->count;
  return TRUE;
}

BOOL CALLBACK CountTopLevelAndChildren(HWND window, LPARAM context) {
  auto* counting = reinterpret_cast<ThreadWindowCount*>(context);
  if (::GetWindowThreadProcessId(window, nullptr) != counting->thread_id) return TRUE;
  ++counting->count;
  ::EnumChildWindows(window, &CountChild, context);  // every descendant, not only children
  return TRUE;
}

// The windows of thread `thread_id`, hidden and message-only ones included.
size_t CountWindowsOf(DWORD thread_id) {
  ThreadWindowCount counting{thread_id, 0};
  ::EnumWindows(&CountTopLevelAndChildren, reinterpret_cast<LPARAM>(&counting));
  for (HWND window = ::FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
       window = ::FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) {
    CountTopLevelAndChildren(window, reinterpret_cast<LPARAM>(&counting));
  }
  return counting.count;
}

struct ObjectCounts {
  DWORD gdi_objects;
  DWORD user_objects;
  size_t windows;
};

// The counts once the tool waits for input again, so that no close is still half done. The
// windows are those of the tool's one thread: the thread that plays a button's click sound has
// a window of its own that comes and goes with the sound.
ObjectCounts CountObjectsOf(ToolSession& tool) {
  ::WaitForInputIdle(tool.process().handle(), PatientWait(5000));
  return {::GetGuiResources(tool.process().handle(), GR_GDIOBJECTS),
          ::GetGuiResources(tool.process().handle(), GR_USEROBJECTS),
          CountWindowsOf(::GetWindowThreadProcessId(tool.main(), nullptr))};
}

// Opens and closes the help window once, so that what the tool keeps once made (window
// classes, late-bound libraries) is made, and then twenty times; returns the counts before
// and after the twenty.
struct CountsAround {
  ObjectCounts before;
  ObjectCounts after;
};

CountsAround CountsAroundTwentyHelpWindows(ToolSession& tool) {
  CountsAround counts{};
  const HWND first = tool.OpenHelp();
  EXPECT_NE(first, nullptr);
  if (first == nullptr || !tool.CloseHelp(first)) {
    ADD_FAILURE() << "the first help window did not open and close";
    return counts;
  }
  counts.before = CountObjectsOf(tool);
  for (int round = 0; round < 20; ++round) {
    const HWND help = tool.OpenHelp();
    if (help == nullptr || !tool.CloseHelp(help)) {
      ADD_FAILURE() << "the help window did not open and close in round " << round;
      return counts;
    }
  }
  // A window the system is still tearing down goes within moments; one that leaked stays.
  counts.after = CountObjectsOf(tool);
  WaitUntil(5000, [&] {
    counts.after = CountObjectsOf(tool);
    return counts.after.windows == counts.before.windows;
  });
  return counts;
}

TEST_F(ToolHelpWindow, OpeningAndClosingItTwentyTimesLeavesItsWindowsAsTheyWere) {
  const CountsAround counts = CountsAroundTwentyHelpWindows(tool_);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(counts.after.windows, counts.before.windows) << "windows";
}

// GetGuiResources counts a process's GDI and USER objects on Windows; Wine answers 0 for both,
// where a comparison could not fail. Asked about this process while it holds a window and a
// brush of its own, before any tool starts: where it counts neither, the case is skipped.
bool GuiResourcesCounted() {
  UniqueWindow window(::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 4, 4, nullptr, nullptr,
                                        ::GetModuleHandleW(nullptr), nullptr));
  UniqueGdiObject brush(::CreateSolidBrush(RGB(1, 2, 3)));
  return ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS) != 0 ||
         ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS) != 0;
}

class ToolHelpWindowObjects : public ToolHelpWindow {
 protected:
  void SetUp() override {
    if (!GuiResourcesCounted()) GTEST_SKIP() << "GetGuiResources counts no GDI or USER objects here (Wine)";
    ToolHelpWindow::SetUp();
  }
};

TEST_F(ToolHelpWindowObjects, OpeningAndClosingItTwentyTimesLeavesItsGdiAndUserObjectsAsTheyWere) {
  const CountsAround counts = CountsAroundTwentyHelpWindows(tool_);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(counts.after.gdi_objects, counts.before.gdi_objects) << "GDI objects";
  EXPECT_EQ(counts.after.user_objects, counts.before.user_objects) << "USER objects";
}

}  // namespace
}  // namespace quorvane::test
