#include "tests/win32/tool/tool_session.h"

#include "tests/win32/support/real_input.h"
#include "tests/win32/support/wine_pace.h"

#include <algorithm>
#include <vector>

namespace quorvane::test {
namespace {

constexpr wchar_t kMainCaption[] = L"Quorvane By Brindt";
constexpr wchar_t kHelpCaption[] = L"说明";

void BringForward(HWND window) {
  ::SetForegroundWindow(window);
  WaitUntil(3000, [&] { return ::GetForegroundWindow() == window; });
}

// Two clicks in a row at one place, closer in time than the double-click time, make the second
// a double click, which a button reports as such and not as a click. A click at the place of the
// one before lands a double-click width to the right instead, so that every click is a click.
POINT AwayFromTheLastClick(POINT point) {
  static POINT last{-1, -1};
  if (point.x == last.x && point.y == last.y) point.x += ::GetSystemMetrics(SM_CXDOUBLECLK);
  last = point;
  return point;
}

// Where list item `index` shows on the screen, once it is scrolled into view and the main
// window is in front.
POINT ItemPointOnScreen(HWND main, HWND list, int index) {
  BringForward(main);
  ::SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
  const int top = static_cast<int>(::SendMessageW(list, LB_GETTOPINDEX, 0, 0));
  const int height = static_cast<int>(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  POINT point{10, (index - top) * height + height / 2};
  ::ClientToScreen(list, &point);
  return AwayFromTheLastClick(point);
}

}  // namespace

std::wstring FromGbk(const std::string& gbk) {
  if (gbk.empty()) return std::wstring();
  const int length = ::MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), out.data(), length);
  return out;
}

ToolSession ToolSession::Start() {
  ToolSession session;
  session.process_ = ChildProcess::StartSibling(L"quorvane.exe", L"");
  if (session.process_.valid()) session.main_ = WaitForProcessWindow(session.process_.id(), kMainCaption, 20000);
  return session;
}

std::vector<std::wstring> ToolSession::ListItems() const {
  // The tool may refill the list between any two of these messages, and LB_GETTEXT copies
  // the item's whole text whatever room the caller has: a length asked for first can be
  // stale, so the text goes into one buffer longer than any item the tool makes (an index
  // and two names of at most 200 bytes each).
  constexpr LRESULT kRoom = 4096;
  std::vector<wchar_t> buffer(static_cast<size_t>(kRoom) + 1, L'\0');
  std::vector<std::wstring> items;
  HWND list = Control(kPlayerList);
  const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    if (::SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) > kRoom / 2) {
      items.emplace_back(L"<an item longer than any the tool makes>");
      continue;
    }
    const LRESULT got = ::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer.data()));
    if (got == LB_ERR) break;  // the list shrank under us
    items.emplace_back(buffer.data(), static_cast<size_t>(std::min(std::max<LRESULT>(got, 0), kRoom)));
  }
  return items;
}

int ToolSession::ListSelection() const {
  return static_cast<int>(::SendMessageW(Control(kPlayerList), LB_GETCURSEL, 0, 0));
}

void ToolSession::Click(HWND window) const {
  BringForward(::GetAncestor(window, GA_ROOT));
  RECT rect;
  ::GetWindowRect(window, &rect);
  ClickAtScreen(AwayFromTheLastClick(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}));
}

std::wstring ToolSession::StatusText() const {
  wchar_t text[512] = {};
  const LRESULT copied =
      ::SendMessageW(Control(kStatusLine), WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
  return std::wstring(text, copied > 0 ? static_cast<size_t>(copied) : 0);
}

bool ToolSession::WaitForStatus(const std::wstring& start, DWORD timeout_ms) const {
  return WaitUntil(PatientWait(timeout_ms), [&] { return StatusText().rfind(start, 0) == 0; });
}

POINT ToolSession::ListItemOnScreen(int index) const {
  return ItemPointOnScreen(main_, Control(kPlayerList), index);
}

void ToolSession::ClickListItem(int index) const {
  ClickAtScreen(ItemPointOnScreen(main_, Control(kPlayerList), index));
}

bool ToolSession::SelectListItem(int index) const {
  HWND list = Control(kPlayerList);
  const POINT item = ItemPointOnScreen(main_, list, index);
  const DWORD thread = ::GetWindowThreadProcessId(list, nullptr);
  const auto list_holds_pointer = [&] {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    return ::GetGUIThreadInfo(thread, &info) && info.hwndCapture == list;
  };
  // The list selects the item and takes the pointer when it handles the press, and raises the
  // selection event when it handles the release, after letting the pointer go. So the press
  // goes alone, and the release only once the list holds the pointer.
  PressLeftButtonAt(item);
  const bool pressed = WaitUntil(5000, list_holds_pointer);
  ReleaseLeftButtonAt(item);
  if (!pressed || !WaitUntil(5000, [&] { return !list_holds_pointer(); })) return false;
  // A message sent to the tool is taken only between two messages it retrieves: once it is
  // answered, the release's handling, and the selection event in it, are over.
  DWORD_PTR result = 0;
  const bool answered =
      ::SendMessageTimeoutW(list, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, PatientWait(5000), &result) != 0;
  return answered && ListSelection() == index;
}

void ToolSession::Type(const std::wstring& text) const {
  for (wchar_t c : text) {
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wScan = keys[1].ki.wScan = c;
    keys[0].ki.dwFlags = KEYEVENTF_UNICODE;
    keys[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof(INPUT));
  }
}

void ToolSession::PressKey(WORD key) const { test::PressKey(key); }

bool ToolSession::WaitForListCount(size_t count, DWORD timeout_ms) const {
  return WaitUntil(timeout_ms, [&] {
    return static_cast<size_t>(::SendMessageW(Control(kPlayerList), LB_GETCOUNT, 0, 0)) == count;
  });
}

HWND ToolSession::OpenHelp() const {
  Click(Control(kHelpButton));
  return WaitForProcessWindow(process_.id(), kHelpCaption, 10000);
}

bool ToolSession::CloseHelp(HWND help) const {
  BringForward(help);
  test::PressKey(VK_ESCAPE);
  return WaitUntil(5000, [&] { return !::IsWindow(help); });
}

bool ToolSession::EarlierInputHandled() const {
  const HWND help = OpenHelp();
  return help != nullptr && CloseHelp(help);
}

}  // namespace quorvane::test
