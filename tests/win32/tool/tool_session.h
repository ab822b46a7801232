// Quorvane itself as a second process for end-to-end tests: started beside the test, its
// main window found, its controls read with W messages across processes and driven with
// real input (SendInput).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/win32/support/child_process.h"

namespace quorvane::test {

// Control identifiers of the main window's components (creation order).
enum MainControl : int {
  kPlayerList = 100,
  kPlayAsButton = 110,
  kRefreshButton = 120,
  kTimer = 130,
  kFindButton = 140,
  kPasteButton = 150,
  kCopyButton = 160,
  kPhoto = 170,
  kSearchBox = 180,
  kFollowLink = 190,
  kHelpButton = 200,
  kStatusLine = 210,
};

// Control identifiers of the help window's components (creation order).
enum HelpControl : int {
  kHelpPhoto = 100,
  kUsageText = 110,
  kAuthorName = 120,
};

class ToolSession {
 public:
  // Starts quorvane.exe and waits up to 20 s for its main window to be shown; check main().
  static ToolSession Start();

  HWND main() const { return main_; }
  ChildProcess& process() { return process_; }
  DWORD process_id() const { return process_.id(); }
  HWND Control(int id) const { return ::GetDlgItem(main_, id); }

  std::vector<std::wstring> ListItems() const;
  // The status line's text, as a screen reader reads it (WM_GETTEXT).
  std::wstring StatusText() const;
  // Waits up to timeout_ms for the status line to begin with `start`; false when it did not.
  bool WaitForStatus(const std::wstring& start, DWORD timeout_ms) const;
  int ListSelection() const;

  // Brings the top-level window of `window` forward, then a real left click at its centre.
  void Click(HWND window) const;
  // A real left click on list item `index` (scrolled into view first).
  void ClickListItem(int index) const;
  // Where list item `index` shows on the screen, scrolled into view with the main window in front.
  POINT ListItemOnScreen(int index) const;
  // Clicks list item `index` and waits until the tool has it selected and has run its
  // selection event; false when the selection did not follow.
  bool SelectListItem(int index) const;
  // Types `text` into the focused control as real Unicode key input.
  void Type(const std::wstring& text) const;
  void PressKey(WORD key) const;

  // Waits up to timeout_ms for the list to hold `count` items and returns whether it did.
  bool WaitForListCount(size_t count, DWORD timeout_ms) const;

  // Clicks "说明" and returns the help window, or nullptr when none appeared within 10 s.
  HWND OpenHelp() const;
  // Brings `help` forward and presses Esc; true when the window went within 5 s.
  bool CloseHelp(HWND help) const;

  // The tool takes input in the order it came, so once the help window that a later click
  // opens has come and gone, every earlier click and key has been handled. False when it
  // did not.
  bool EarlierInputHandled() const;

 private:
  ChildProcess process_;
  HWND main_ = nullptr;
};

// GBK text as UTF-16, the way the list shows it to W messages.
std::wstring FromGbk(const std::string& gbk);

}  // namespace quorvane::test
