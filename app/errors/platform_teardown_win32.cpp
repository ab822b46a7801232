/*
 * Tells whether the caller is the main thread, passes an end request to that thread, and releases
 * the system objects held in the state. Each handle or flag is cleared after its release, so a
 * repeated teardown skips it.
 */
#include <windows.h>
#include <ole2.h>

#include "app/errors/platform_teardown.h"
#include "app/errors/relay_window.h"

namespace quorvane {

bool OnMainThread(const ApplicationState& state) {
  // An id of 0 means no main thread is recorded; any caller then counts as main.
  return state.main_thread_id == 0 || ::GetCurrentThreadId() == state.main_thread_id;
}

void RelayEndToMainThread(ApplicationState& state, int32_t exit_code) {
  // SendMessageW blocks until the window's thread has handled the request. Without a relay window
  // this returns at once and EndProgram exits from the calling thread.
  if (state.relay_window != nullptr) {
    ::SendMessageW(static_cast<HWND>(state.relay_window), kRelayEndProgram, static_cast<WPARAM>(exit_code), 0);
  }
}

void ReleasePlatformObjects(ApplicationState& state) {
  if (state.large_icon != nullptr) ::DestroyIcon(static_cast<HICON>(state.large_icon));
  if (state.small_icon != nullptr) ::DestroyIcon(static_cast<HICON>(state.small_icon));
  state.large_icon = state.small_icon = nullptr;
  if (state.relay_window != nullptr) ::DestroyWindow(static_cast<HWND>(state.relay_window));
  state.relay_window = nullptr;
  if (state.ole_initialised) ::OleUninitialize();
  state.ole_initialised = false;
}

}  // namespace quorvane
