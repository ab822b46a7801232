/*
 * Shows the error text in an ownerless ANSI message box and waits until it is closed.
 */
#include <windows.h>

#include "app/error_box.h"
#include "app/runtime_error_text.h"

namespace quorvane {

void ShowErrorBox(const std::string& text) {
  ::MessageBoxA(nullptr, text.c_str(), kErrorBoxTitle, MB_OK | MB_ICONERROR);
}

}  // namespace quorvane
