/*
 * Opens windows by id, runs modal ones and tidies up when windows or components are destroyed.
 * LoadWindow brings a live window forward or builds it from its form, and ReportDestroyed empties
 * the live slots and posts the quit message once no window is live. Both work on modal_window_id,
 * which names the window of the innermost modal loop.
 */
#include <windows.h>

#include "app/windows/frame_services.h"
#include "app/errors/runtime_error.h"
#include "app/errors/runtime_error_text.h"
#include "app/live_windows/window_builder.h"

namespace quorvane {
namespace {

HWND LiveHandle(const LoadedWindow& window) {
  if (window.units.empty()) return nullptr;
  const auto* component = static_cast<const Component*>(window.units.front().live_object);
  return component != nullptr ? component->hwnd() : nullptr;
}

bool AnyLiveWindow(const LoadedWindowSet& set) {
  for (const LoadedWindow& window : set.windows) {
    HWND hwnd = LiveHandle(window);
    if (hwnd != nullptr && ::IsWindow(hwnd)) return true;
  }
  return false;
}

void RunModalLoop(UnitId window_id);

}  // namespace

bool LoadWindow(UnitId window_id, bool modal) {
  ApplicationState& state = Application();
  LoadedWindow* window = state.windows.Find(window_id);
  if (window == nullptr) return false;
  // A live window is not built twice, and a modal request for it returns without entering a modal
  // loop.
  if (HWND existing = LiveHandle(*window); existing != nullptr && ::IsWindow(existing)) {
    if (::IsIconic(existing)) {
      ::ShowWindow(existing, SW_RESTORE);
    } else {
      ::SetActiveWindow(existing);
    }
    return true;
  }
  if (!CreateWindowFromForm(*window, modal, nullptr)) return false;
  if (modal && LiveHandle(*window) != nullptr) RunModalLoop(window_id);
  return true;
}

void LoadStartWindow(UnitId window_id) {
  if (!LoadWindow(window_id, false)) ReportError(kStartWindowFailedMessage, 0);
}

void ReportDestroyed(UnitId window_id, UnitId component_id) {
  ApplicationState& state = Application();
  LoadedWindow* window = state.windows.Find(window_id);
  if (window == nullptr || window->units.empty()) return;
  if (component_id != 0 && component_id != window->window_unit().id) {
    if (LoadedUnit* unit = window->FindUnit(component_id)) {
      ReleaseUnitPointer(*unit);
      unit->live_object = nullptr;
    }
    return;
  }
  // Cleared before AnyLiveWindow runs, because a window being destroyed can still pass IsWindow
  // and would hold back the quit.
  ClearLiveSlots(*window);
  if (state.modal_window_id == window_id) state.modal_window_id = 0;
  if (state.message_loop_started && !AnyLiveWindow(state.windows)) ::PostQuitMessage(0);
}

namespace {

void RunModalLoop(UnitId window_id) {
  ApplicationState& state = Application();
  const UnitId saved = state.modal_window_id;
  state.modal_window_id = window_id;
  RunMessageLoopIn(/*modal=*/true);
  // If window 5 opens modal window 8, closing 8 sets the id to 0 and this puts 5 back.
  state.modal_window_id = saved;
}

}  // namespace

}  // namespace quorvane
