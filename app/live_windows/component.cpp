/*
 * Ties a system window to a C++ object by replacing the window's procedure and keeping a map from
 * handle to object. A message enters through SubclassProc, is looked up in the map, goes to the
 * virtual HandleMessage, and there raises a common event before it reaches the original procedure.
 * An event handler may destroy the object, so the map also serves as the test for whether it is
 * still alive. The object is deleted at WM_NCDESTROY, which removes its map entry.
 */
#include "app/live_windows/component.h"

#include <unordered_map>

#include "template/common_events.h"
#include "template/component_type_id.h"
#include "app/live_windows/frame_link.h"

namespace quorvane {
namespace {

// Window handle -> its component. One thread touches it.
std::unordered_map<HWND, Component*>& Registry() {
  static auto* registry = new std::unordered_map<HWND, Component*>;
  return *registry;
}

HeldKeys CurrentHeldKeys() {
  return {::GetKeyState(VK_CONTROL) < 0, ::GetKeyState(VK_SHIFT) < 0, ::GetKeyState(VK_MENU) < 0};
}

}  // namespace

Component::Component(ComponentTypeId type, const ComponentCreateParams& params)
    : type_(type), form_id_(params.form_id), unit_id_(params.unit_id) {}

Component::~Component() {
  if (hwnd_ != nullptr) Registry().erase(hwnd_);
}

Component* Component::FromHandle(HWND hwnd) {
  const auto it = Registry().find(hwnd);
  return it != Registry().end() ? it->second : nullptr;
}

bool Component::StillMapsTo(HWND hwnd, const Component* component) { return FromHandle(hwnd) == component; }

void Component::Attach(HWND hwnd) {
  hwnd_ = hwnd;
  // Registered before the procedure is swapped: SubclassProc sends messages of an unknown handle
  // to DefWindowProcW, past the window's original procedure.
  Registry()[hwnd] = this;
  original_ = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Component::SubclassProc)));
}

LRESULT Component::CallOriginal(UINT message, WPARAM wparam, LPARAM lparam) {
  return ::CallWindowProcW(original_, hwnd_, message, wparam, lparam);
}

bool Component::RaiseCommonEvent(UINT message, WPARAM wparam, LPARAM lparam) {
  const HeldKeys held = CommonEventReportsHeldKeys(message) ? CurrentHeldKeys() : HeldKeys{};
  const std::optional<CommonEvent> common = CommonEventOf(message, wparam, lparam, held);
  if (!common) return true;
  // Copied now, because hwnd_ cannot be read once a handler has deleted this object.
  const HWND self = hwnd_;
  EventRecord record;
  record.window = form_id_;
  record.component = unit_id_;
  record.event = common->event;
  for (int32_t argument : common->arguments) record.arguments[record.argument_count++] = argument;
  NotifyFrame(kNotifyDeliverEvent, reinterpret_cast<intptr_t>(&record));
  return StillMapsTo(self, this);
}

LRESULT Component::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kQueryComponentObject) return reinterpret_cast<LRESULT>(this);
  if (!RaiseCommonEvent(message, wparam, lparam)) return 0;
  return CallOriginal(message, wparam, lparam);
}

LRESULT CALLBACK Component::SubclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Component* component = FromHandle(hwnd);
  if (component == nullptr) return ::DefWindowProcW(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    // The original procedure still needs the object for this last message, so the deletion follows
    // it and the answer waits in a local.
    const LRESULT result = component->CallOriginal(message, wparam, lparam);
    ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(component->original_));
    delete component;
    return result;
  }
  // A form is left out because its own WM_DESTROY handling sends kNotifyDestroyed.
  if (message == WM_DESTROY && component->type_ != kWindowType) {
    const LRESULT result = component->HandleMessage(message, wparam, lparam);
    NotifyFrame(kNotifyDestroyed, static_cast<intptr_t>(component->form_id_), static_cast<intptr_t>(component->unit_id_));
    return result;
  }
  return component->HandleMessage(message, wparam, lparam);
}

}  // namespace quorvane
