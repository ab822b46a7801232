/*
 * Carries text between GBK bytes and windows or drawing calls by way of UTF-16 and the gbk_text
 * conversions.
 */
#include "text/window_text.h"

#include "text/gbk_text.h"

namespace quorvane {

std::string WindowText(HWND hwnd) {
  const int length = ::GetWindowTextLengthW(hwnd);
  if (length <= 0) return std::string();
  // The reported length leaves out the terminator that GetWindowTextW also writes; the resize
  // below drops it again.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = ::GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
  return GbkFromWide(text);
}

bool SetWindowGbkText(HWND hwnd, std::string_view text) {
  return ::SetWindowTextW(hwnd, WideFromGbk(text).c_str()) != FALSE;
}

int DrawGbkText(HDC dc, std::string_view text, RECT* rect, UINT format) {
  const std::wstring wide = WideFromGbk(text);
  return ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), rect, format);
}

}  // namespace quorvane
