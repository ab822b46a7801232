// Shows the run-time error box: no owner window, title "错误", one OK button and the
// error icon. Returns when the user has closed it (on the host: writes to stderr).
#pragma once

#include <string>

namespace quorvane {

void ShowErrorBox(const std::string& text);

}  // namespace quorvane
