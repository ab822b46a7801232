// Building a form's live window and its components from the loaded window set, and the
// bookkeeping when that window goes away.
#pragma once

#include <windows.h>

#include "app/state/loaded_window_set.h"
#include "app/live_windows/form_window.h"

namespace quorvane {

// Creates the window of `form` and its components, raises the window's events 0, 3 and
// 4, shows it, and for a modal form disables the other top-level forms. False when a
// unit could not be created (nothing is left behind); a window that its own events
// closed again counts as created.
bool CreateWindowFromForm(LoadedWindow& form, bool modal, HWND owner);

// Shows a created form's window as a load does (header word 0 and its start state) and
// raises focus-gained on the unit that holds the focus.
void ShowFormWindow(LoadedWindow& form);

// Re-creates a live component from its current property block in place: same parent,
// rectangle, z-order position, visibility and focus; its component children move to the
// new window. False when the type cannot create it again (the old one then stays).
bool RecreateComponent(LoadedWindow& form, LoadedUnit& unit);

// Makes a component's live pointer from its CursorBlock, replacing the previous one.
void MakeUnitPointer(LoadedUnit& unit);

// The unit's live pointer, made from its CursorBlock on the first request; nullptr when
// the block names none.
void* UnitPointer(LoadedUnit& unit);

// Destroys a unit's live pointer when the unit owns it, and clears the slot.
void ReleaseUnitPointer(LoadedUnit& unit);

// The window of `form` has been destroyed: every live slot is cleared and every pointer
// destroyed.
void ClearLiveSlots(LoadedWindow& form);

}  // namespace quorvane
