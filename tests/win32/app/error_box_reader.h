// Finding and answering another process's run-time error box from a test.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace quorvane::test {

// The top-level window titled "错误" that belongs to process `process_id`, waiting up to
// timeout_ms for it to appear; nullptr when none appeared.
HWND WaitForErrorBox(DWORD process_id, DWORD timeout_ms);

// The box's message: the text of its static control that has text (read with W messages,
// which work across processes where the A forms do not).
std::wstring ReadErrorBoxText(HWND box);

// Presses the box's OK button.
void PressOk(HWND box);

// `text` cut at every "\r\n"; the piece after the last one is kept (empty when it ends the text).
std::vector<std::wstring> SplitLines(const std::wstring& text);

}  // namespace quorvane::test
