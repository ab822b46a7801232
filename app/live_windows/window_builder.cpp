/*
 * Builds a form's live windows from its loaded units and keeps the units' live slots in step with
 * them. CreateWindowFromForm creates the units with events blocked, sets parents and stacking
 * order, tells the components they exist, shows them, and only then unblocks and raises the form's
 * events. Those events run handlers that can destroy the form, so the later steps test the window
 * handle again. ClearLiveSlots empties the state that creation filled, and RecreateComponent
 * replaces a single component using the same factories and messages.
 */
#include "app/live_windows/window_builder.h"

#include <vector>

#include "app/state/application_state.h"
#include "app/events/event_lookup.h"
#include "template/creation_order.h"
#include "app/live_windows/frame_link.h"
#include "app/live_windows/pointer_maker.h"

namespace quorvane {
namespace {

Component* Live(const LoadedUnit& unit) { return static_cast<Component*>(unit.live_object); }

// nullptr for a unit that has no live object, such as a menu item, so callers can test the handle
// alone.
HWND LiveWindow(const LoadedUnit& unit) {
  const Component* component = Live(unit);
  return component != nullptr ? component->hwnd() : nullptr;
}

struct Created {
  size_t unit_index;
  bool visible;
};

// Undoes a creation that failed part of the way: components first, then the window.
void DestroyCreated(LoadedWindow& form, const std::vector<Created>& created) {
  // Last created goes first, so the form's window is still there while its components are
  // destroyed.
  for (auto it = created.rbegin(); it != created.rend(); ++it) {
    LoadedUnit& unit = form.units[it->unit_index];
    HWND hwnd = LiveWindow(unit);
    // Emptied before DestroyWindow, so that code run by the destruction messages does not find the
    // dying component through its unit.
    unit.live_object = nullptr;
    if (hwnd != nullptr && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  }
  ClearLiveSlots(form);
}

// The show command of a form's window under header word 0 and its start state.
int ShowCommandFor(const FormWindow& window) {
  // With show mode 0 the start state is ignored, so a form set to start minimized still opens
  // normally.
  if (Application().show_mode == 0) return SW_SHOW;
  switch (window.properties().StartPosition) {
    case 2: return SW_SHOWMINIMIZED;
    case 3: return SW_SHOWMAXIMIZED;
    default: return SW_SHOW;
  }
}

// The unit whose live window holds the keyboard focus (or one of whose children does).
const LoadedUnit* FocusedUnit(const LoadedWindow& form) {
  HWND focus = ::GetFocus();
  if (focus == nullptr) return nullptr;
  for (const LoadedUnit& unit : form.units) {
    if (LiveWindow(unit) == focus) return &unit;
  }
  // Some components hold the focus in an inner window. Only the direct parent is tried, so a focus
  // nested two levels down finds no unit.
  HWND parent = ::GetParent(focus);
  for (const LoadedUnit& unit : form.units) {
    if (parent != nullptr && LiveWindow(unit) == parent) return &unit;
  }
  return nullptr;
}

// Runs from the last unit to the first, so the form's own window, unit 0, gets the message after
// its components.
void SendToUnitsBackwards(const LoadedWindow& form, UINT message) {
  for (size_t i = form.units.size(); i-- > 0;) {
    if (HWND hwnd = LiveWindow(form.units[i])) ::SendMessageW(hwnd, message, 0, 0);
  }
}

// On false the units made so far stay alive and are listed in `created`; the caller has to undo
// them with DestroyCreated.
bool CreateUnits(LoadedWindow& form, bool modal, HWND owner, std::vector<Created>& created) {
  std::vector<UnitId> ids;
  for (const LoadedUnit& unit : form.units) ids.push_back(unit.id);
  HWND form_window = nullptr;
  for (const CreationStep& step : CreationOrder(ids)) {
    LoadedUnit& unit = form.units[step.unit_index];
    // Menu items get no window, so their live slot stays empty and later loops pass over them.
    if (unit.menu_item) continue;
    const ComponentTypeDescriptor* type = FindTypeDescriptor(Application(), unit.record.type);
    if (type == nullptr || type->factory == nullptr) return false;
    // Unit 0 is the form's window; the other units are created as its children at first, whatever
    // parent they name.
    const bool window_unit = step.unit_index == 0;
    const bool never_shown = (type->flags & kTypeNeverShown) != 0;
    bool visible = !never_shown && (unit.record.flags & kUnitVisible) != 0;
    ComponentCreateParams params;
    params.property_block = ByteView(unit.record.property_block);
    if (!never_shown && (unit.record.flags & kUnitDisabled) != 0) params.style |= WS_DISABLED;
    // On a top-level window WS_TABSTOP is the maximize box's bit: a window unit never
    // takes it, whatever its flags ask.
    if (!window_unit && (unit.record.flags & kUnitTabStop) != 0) params.style |= WS_TABSTOP;
    params.parent = window_unit ? owner : form_window;
    params.control_id = step.control_id;
    params.left = unit.record.left;
    params.top = unit.record.top;
    params.width = unit.record.width;
    params.height = unit.record.height;
    params.form_id = form.id;
    params.unit_id = unit.id;
    params.modal = window_unit && modal;
    Component* component = type->factory(params);
    if (component == nullptr) return false;
    unit.live_object = component;
    // Visibility is only noted here. The component is shown after parents and order are set, and a
    // container may still turn it off.
    created.push_back({step.unit_index, visible});
    if (window_unit) {
      form_window = component->hwnd();
      // The components need this handle as their parent, so the build stops without it.
      if (form_window == nullptr || !::IsWindow(form_window)) return false;
    }
  }
  return form_window != nullptr;
}

void SetParentsAndOrder(LoadedWindow& form, std::vector<Created>& created) {
  HWND form_window = LiveWindow(form.window_unit());
  for (size_t i = 1; i < form.units.size(); ++i) {
    LoadedUnit& unit = form.units[i];
    HWND hwnd = LiveWindow(unit);
    if (unit.menu_item || hwnd == nullptr) continue;
    // Parent 0 means the form itself; a parent that is not found or has no window falls back to it
    // too.
    const LoadedUnit* parent = unit.record.parent != 0 ? form.FindUnit(unit.record.parent) : nullptr;
    HWND parent_window = parent != nullptr && LiveWindow(*parent) != nullptr ? LiveWindow(*parent) : form_window;
    if (::GetParent(hwnd) != parent_window) ::SetParent(hwnd, parent_window);
    const ComponentTypeDescriptor* type = FindTypeDescriptor(Application(), unit.record.type);
    if (type != nullptr && (type->flags & kTypeContainer) != 0) {
      // Children listed after the first 0 entry belong to later pages: hidden.
      bool later_page = false;
      // With children {5, 6, 0, 7, 0, 8}, units 5 and 6 keep their own visibility, while 7 and 8
      // start hidden.
      for (UnitId child : unit.record.children) {
        if (child == 0) {
          later_page = true;
          continue;
        }
        if (!later_page) continue;
        const std::optional<size_t> child_index = form.FindUnitIndex(child);
        for (Created& c : created) {
          if (child_index && c.unit_index == *child_index) c.visible = false;
        }
      }
    }
  }
  // Stored order is top-to-bottom order among siblings.
  for (size_t i = 1; i < form.units.size(); ++i) {
    const LoadedUnit& unit = form.units[i];
    HWND hwnd = LiveWindow(unit);
    if (unit.menu_item || hwnd == nullptr) continue;
    HWND above = HWND_TOP;
    // Finds the nearest earlier unit with the same parent, to be placed right below it; the first
    // of its siblings goes to the top. With parents A, B, A for units 1 to 3, unit 3 goes below
    // unit 1.
    for (size_t j = i; j-- > 1;) {
      const LoadedUnit& earlier = form.units[j];
      if (!earlier.menu_item && LiveWindow(earlier) != nullptr && earlier.record.parent == unit.record.parent) {
        above = LiveWindow(earlier);
        break;
      }
    }
    ::SetWindowPos(hwnd, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void DisableOtherForms(LoadedWindow& form, FormWindow& window) {
  auto& set = Application().windows;
  for (LoadedWindow& other : set.windows) {
    if (&other == &form || other.units.empty()) continue;
    HWND hwnd = LiveWindow(other.window_unit());
    if (hwnd == nullptr || !::IsWindow(hwnd) || (::GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) != 0) continue;
    // The state is read before the window is disabled; otherwise one that was already disabled
    // could not be told apart when the modal form ends.
    window.RememberDisabled(hwnd, ::IsWindowEnabled(hwnd) != FALSE);
    ::EnableWindow(hwnd, FALSE);
  }
}

}  // namespace

void MakeUnitPointer(LoadedUnit& unit) {
  ReleaseUnitPointer(unit);
  const MadePointer pointer = PointerFromCursorBlock(unit.record.cursor);
  unit.live_pointer = pointer.cursor;
  unit.live_pointer_owned = pointer.owned;
  // Set even when the block gives no pointer, so UnitPointer does not try the same block again on
  // each request.
  unit.live_pointer_made = true;
}

void* UnitPointer(LoadedUnit& unit) {
  if (!unit.live_pointer_made) MakeUnitPointer(unit);
  return unit.live_pointer;
}

void ReleaseUnitPointer(LoadedUnit& unit) {
  // Shared system pointers are only forgotten; destroying is for owned ones.
  if (unit.live_pointer != nullptr && unit.live_pointer_owned) ::DestroyCursor(static_cast<HCURSOR>(unit.live_pointer));
  unit.live_pointer = nullptr;
  unit.live_pointer_owned = false;
  unit.live_pointer_made = false;
}

void ClearLiveSlots(LoadedWindow& form) {
  for (LoadedUnit& unit : form.units) {
    unit.live_object = nullptr;
    ReleaseUnitPointer(unit);
  }
  if (form.accelerators != nullptr) ::DestroyAcceleratorTable(static_cast<HACCEL>(form.accelerators));
  form.accelerators = nullptr;
  form.loaded = false;
  form.modal = false;
}

void ShowFormWindow(LoadedWindow& form) {
  auto* window = static_cast<FormWindow*>(Live(form.window_unit()));
  if (window == nullptr) return;
  ::ShowWindow(window->hwnd(), ShowCommandFor(*window));
  if (const LoadedUnit* focused = FocusedUnit(form)) {
    // The form's own window is reported as component 0, not by its unit id.
    RaiseEvent(form.id, focused == &form.window_unit() ? 0 : focused->id, kEventFocusGained);
  }
}

bool CreateWindowFromForm(LoadedWindow& form, bool modal, HWND owner) {
  if (form.units.empty()) return false;
  std::vector<Created> created;
  // Held until the components are complete, so no handler runs on a half-built form. The failure
  // path has to unblock as well.
  NotifyFrame(kNotifyBlockEvents);
  if (!CreateUnits(form, modal, owner, created)) {
    DestroyCreated(form, created);
    NotifyFrame(kNotifyUnblockEvents);
    return false;
  }
  auto* window = static_cast<FormWindow*>(Live(form.window_unit()));
  // Kept in a local, because `window` may no longer exist once handlers have run, while the handle
  // can still be tested.
  HWND hwnd = window->hwnd();
  form.modal = modal;
  SetParentsAndOrder(form, created);
  // Pointers are made when the pointer first comes over their unit (UnitPointer): most
  // units of a window are never pointed at, and each pointer costs a cursor handle.
  SendToUnitsBackwards(form, kComponentCreated);
  ::SendMessageW(hwnd, kFormComponentsCreated, 0, 0);
  for (const Created& c : created) {
    if (c.unit_index == 0) continue;
    if (HWND child = LiveWindow(form.units[c.unit_index])) ::ShowWindow(child, c.visible ? SW_SHOWNA : SW_HIDE);
  }
  NotifyFrame(kNotifyUnblockEvents);

  // A handler may close the window it was raised for; that ends the load, not as a failure.
  form.loaded = true;
  for (int32_t event : {kWindowCreated, kWindowMoved, kWindowResized}) {
    // Tested before each event: a handler of the first may have closed the form before the second
    // is due.
    if (!::IsWindow(hwnd)) return true;
    RaiseEvent(form.id, 0, event);
  }
  if (!::IsWindow(hwnd)) return true;
  if ((form.window_unit().record.flags & kUnitVisible) != 0) ShowFormWindow(form);
  if (!::IsWindow(hwnd)) return true;
  if (modal) DisableOtherForms(form, *window);
  // Components may move the focus while they finish loading; it goes back to where it was if that
  // window still exists.
  HWND focus_before = ::GetFocus();
  SendToUnitsBackwards(form, kComponentLoadFinished);
  if (::GetFocus() != focus_before && focus_before != nullptr && ::IsWindow(focus_before)) ::SetFocus(focus_before);
  return true;
}

}  // namespace quorvane

namespace quorvane {

bool RecreateComponent(LoadedWindow& form, LoadedUnit& unit) {
  Component* old = Live(unit);
  const ComponentTypeDescriptor* type = FindTypeDescriptor(Application(), unit.record.type);
  if (old == nullptr || type == nullptr || type->factory == nullptr) return false;
  HWND old_hwnd = old->hwnd();
  HWND parent = ::GetParent(old_hwnd);
  RECT rect;
  ::GetWindowRect(old_hwnd, &rect);
  ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  HWND above = ::GetWindow(old_hwnd, GW_HWNDPREV);
  HWND focus = ::GetFocus();
  const bool had_focus = focus != nullptr && (focus == old_hwnd || ::IsChild(old_hwnd, focus));
  const bool visible = ::IsWindowVisible(old_hwnd) != FALSE;
  // A copy that lives to the end of the function: params only views it, and the old component is
  // gone before then.
  const std::vector<uint8_t> block = old->PropertyBlock();

  ComponentCreateParams params;
  params.property_block = ByteView(block);
  // Only these two bits are carried over from the old window; visibility is restored separately
  // below.
  params.style = static_cast<DWORD>(::GetWindowLongW(old_hwnd, GWL_STYLE)) & (WS_DISABLED | WS_TABSTOP);
  params.parent = parent;
  params.control_id = ::GetDlgCtrlID(old_hwnd);
  params.left = rect.left;
  params.top = rect.top;
  params.width = rect.right - rect.left;
  params.height = rect.bottom - rect.top;
  params.form_id = form.id;
  params.unit_id = unit.id;
  // Made while the old component still stands, so a failure here loses nothing.
  Component* fresh = type->factory(params);
  if (fresh == nullptr) return false;
  // The component windows that sit inside the old window move to the new one.
  for (LoadedUnit& other : form.units) {
    // This has to come before DestroyWindow, which would destroy the inner windows along with the
    // old one.
    HWND child = LiveWindow(other);
    if (&other != &unit && child != nullptr && ::GetParent(child) == old_hwnd) ::SetParent(child, fresh->hwnd());
  }
  unit.live_object = nullptr;
  ::DestroyWindow(old_hwnd);
  unit.live_object = fresh;
  MakeUnitPointer(unit);
  ::SendMessageW(fresh->hwnd(), kComponentCreated, 0, 0);
  ::SetWindowPos(fresh->hwnd(), above != nullptr ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ::ShowWindow(fresh->hwnd(), visible ? SW_SHOWNA : SW_HIDE);
  ::SendMessageW(fresh->hwnd(), kComponentLoadFinished, 0, 0);
  if (had_focus) ::SetFocus(fresh->hwnd());
  return true;
}

}  // namespace quorvane
