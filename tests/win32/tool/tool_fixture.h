// The fixture of the end-to-end cases: the stand-in game and the tool as two processes of
// their own, started by the case and the tool ended after it.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <cstddef>
#include <string>

#include "tests/win32/support/standin_game.h"
#include "tests/win32/support/wine_pace.h"
#include "tests/win32/tool/tool_session.h"
#include "widgets/timer.h"

namespace quorvane::test {

class ToolAgainstStandin : public ::testing::Test {
 protected:
  // Starts the stand-in with `standin_options`, then the tool, and waits for its main window.
  void StartBoth(const std::wstring& standin_options) {
    game_ = StandinGame::Start(standin_options);
    ASSERT_TRUE(game_.ready());
    tool_ = ToolSession::Start();
    ASSERT_NE(tool_.main(), nullptr) << "the main window did not appear";
  }
  // StartBoth, then waits until the tool lists the stand-in's `players` (the case must be one
  // that reaches the game's memory).
  void StartListed(const std::wstring& standin_options, std::size_t players) {
    StartBoth(standin_options);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(tool_.WaitForListCount(players, 20000)) << tool_.ListItems().size();
  }
  // One tick of the tool's 500 ms timer now, handled before this returns: the tick's message
  // sent to the timer's window, so that the tool has looked for the game since the test's
  // last change to it. False when the tool did not answer.
  bool TickNow() {
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutW(tool_.Control(kTimer), WM_TIMER, kSystemTimerId, 0, SMTO_ABORTIFHUNG,
                                 PatientWait(5000), &result) != 0;
  }
  void TearDown() override {
    if (tool_.process().valid() && !tool_.process().WaitForExit(0)) tool_.process().Terminate();
  }

  StandinGame game_;
  ToolSession tool_;
};

}  // namespace quorvane::test
