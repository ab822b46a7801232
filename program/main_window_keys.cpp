/*
 * Decides whether the main window's keys may act, in layers: find the live window through the
 * frame, check that nothing modal, blocked or disabled stands in the way, then check activation
 * and focus.
 */
#include "program/main_window_keys.h"

#include "app/state/application_state.h"
#include "program/form_ids.h"
#include "app/live_windows/component.h"
#include "app/live_windows/frame_link.h"

namespace quorvane {

HWND MainWindowPart(UnitId unit) {
  auto* object = reinterpret_cast<Component*>(
      NotifyFrame(kNotifyLiveObject, static_cast<intptr_t>(kMainWindowFormId), static_cast<intptr_t>(unit)));
  return object != nullptr ? object->hwnd() : nullptr;
}

bool MainWindowTakesInput() {
  const ApplicationState& state = Application();
  if (state.modal_window_id != 0 || state.event_block_count > 0) return false;
  HWND main = MainWindowPart(0);
  return main != nullptr && ::IsWindowEnabled(main);
}

bool MainWindowKeysActNow() {
  if (!MainWindowTakesInput() || ::GetActiveWindow() != MainWindowPart(0)) return false;
  HWND search = MainWindowPart(kSearchBoxUnitId);
  HWND focus = ::GetFocus();
  // IsChild also covers focus in a window nested inside the search box. With no search box, focus
  // does not matter.
  return search == nullptr || (focus != search && !::IsChild(search, focus));
}

}  // namespace quorvane
