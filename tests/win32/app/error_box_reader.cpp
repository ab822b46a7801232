#include "tests/win32/app/error_box_reader.h"

#include "tests/win32/support/child_process.h"

namespace quorvane::test {
namespace {

struct BoxSearch {
  DWORD process_id;
  HWND found;
};

BOOL CALLBACK MatchBox(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<BoxSearch*>(context);
  DWORD owner = 0;
  ::GetWindowThreadProcessId(window, &owner);
  wchar_t title[16] = {};
  ::GetWindowTextW(window, title, 16);
  if (owner == search->process_id && std::wstring(title) == L"错误") {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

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
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(child, text.data(), length + 1)));
  search->text = text;
  return FALSE;
}

}  // namespace

HWND WaitForErrorBox(DWORD process_id, DWORD timeout_ms) {
  BoxSearch search{process_id, nullptr};
  WaitUntil(timeout_ms, [&] {
    ::EnumWindows(&MatchBox, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  });
  return search.found;
}

std::wstring ReadErrorBoxText(HWND box) {
  TextSearch search;
  ::EnumChildWindows(box, &MatchStaticText, reinterpret_cast<LPARAM>(&search));
  return search.text;
}

void PressOk(HWND box) { ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); }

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
