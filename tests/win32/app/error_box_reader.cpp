/*
 * Reads and answers a message box owned by another process. A test waits for the box by title,
 * reads its message through a child-window enumeration that fills a shared TextSearch, splits that
 * into lines, then presses OK.
 */
#include "tests/win32/app/error_box_reader.h"

#include "tests/win32/support/child_process.h"

namespace quorvane::test {
namespace {

struct TextSearch {
  std::wstring text;
};

BOOL CALLBACK MatchStaticText(HWND child, LPARAM context) {
  auto* search = reinterpret_cast<TextSearch*>(context);
  wchar_t class_name[32] = {};
  ::GetClassNameW(child, class_name, 32);
  if (::lstrcmpiW(class_name, L"Static") != 0) return TRUE;
  const int length = ::GetWindowTextLengthW(child);
  if (length <= 0) return TRUE;  // the icon
  // One extra character makes room for the terminator; the resize then trims to the count actually
  // copied.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(child, text.data(), length + 1)));
  search->text = text;
  // Stops the enumeration, so the first static control with text wins.
  return FALSE;
}

}  // namespace

HWND WaitForErrorBox(DWORD process_id, DWORD timeout_ms) {
  return WaitForProcessWindow(process_id, L"错误", timeout_ms);
}

std::wstring ReadErrorBoxText(HWND box) {
  TextSearch search;
  ::EnumChildWindows(box, &MatchStaticText, reinterpret_cast<LPARAM>(&search));
  return search.text;
}

// Posted rather than sent, so this returns without waiting for the box to close.
void PressOk(HWND box) { ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }

// "a\r\n\r\nb" gives "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::wstring> SplitLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(L"\r\n", start);
    if (end == std::wstring::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
}

}  // namespace quorvane::test
