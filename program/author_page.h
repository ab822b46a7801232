// Opening one of the author's pages in the browser.
#pragma once

namespace quorvane {

// Runs "iexplore.exe" with `address` as its parameters through the shell, shown normally.
// False when the shell reports any failure (ShellExecuteSucceeded); nothing is shown either way.
bool OpenAuthorPage(const char* address);

}  // namespace quorvane
