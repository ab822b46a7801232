// A window's current text as GBK bytes.
#pragma once

#include <windows.h>

#include <string>

namespace quorvane {

// The window's text (GetWindowTextA); empty for no text or a window that is gone.
std::string WindowText(HWND hwnd);

}  // namespace quorvane
