/*
 * Creates an invisible window, registering its class when needed, that receives requests to end
 * the program. Windows runs RelayProc on the thread that created the window, which is how a
 * request sent from another thread changes threads.
 */
#include "app/errors/relay_window.h"

#include "app/errors/end_program.h"

namespace quorvane {
namespace {

constexpr wchar_t kRelayClass[] = L"QuorvaneRelayWindow";

LRESULT CALLBACK RelayProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // EndProgram does not return, so this message never reaches DefWindowProcW.
  if (message == kRelayEndProgram) EndProgram(static_cast<int32_t>(wparam));
  return ::DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

HWND CreateRelayWindow() {
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSW wc = {};
  // Registering a class name twice fails, so a class left by an earlier call is reused.
  if (!::GetClassInfoW(instance, kRelayClass, &wc)) {
    wc = {};
    wc.lpfnWndProc = &RelayProc;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    wc.lpszClassName = kRelayClass;
    ::RegisterClassW(&wc);
  }
  return ::CreateWindowExW(WS_EX_TOOLWINDOW, kRelayClass, L"", 0, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

}  // namespace quorvane
