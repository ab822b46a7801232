/*
 * Asks the frame for a main-window component by form and unit identifier and returns its window,
 * or null when no object comes back.
 */
#include "program/main_window_controls.h"

#include "app/live_windows/component.h"
#include "app/live_windows/frame_link.h"
#include "program/form_ids.h"

namespace quorvane {

HWND MainWindowComponent(UnitId component) {
  auto* object = reinterpret_cast<Component*>(NotifyFrame(
      kNotifyLiveObjectOrError, static_cast<intptr_t>(kMainWindowFormId), static_cast<intptr_t>(component)));
  return object != nullptr ? object->hwnd() : nullptr;
}

}  // namespace quorvane
