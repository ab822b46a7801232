// A window's text as GBK bytes, whatever the system's code page.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace quorvane {

// The window's text (read as UTF-16, kept as GBK); empty for no text or a window that is gone.
std::string WindowText(HWND hwnd);

// Sets the window's text from GBK bytes.
bool SetWindowGbkText(HWND hwnd, std::string_view text);

// DrawText of GBK bytes (the whole text; DT_CALCRECT measures into `rect` as usual).
int DrawGbkText(HDC dc, std::string_view text, RECT* rect, UINT format);

}  // namespace quorvane
