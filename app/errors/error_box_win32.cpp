/*
 * Shows the error in a message box, converting text and title from GBK to UTF-16 so they do not
 * depend on the system code page.
 */
#include <windows.h>

#include "app/errors/error_box.h"
#include "app/errors/runtime_error_text.h"
#include "text/gbk_text.h"

namespace quorvane {

void ShowErrorBox(const std::string& text) {
  ::MessageBoxW(nullptr, WideFromGbk(text).c_str(), WideFromGbk(kErrorBoxTitle).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace quorvane
