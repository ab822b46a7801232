/*
 * Answers numbered requests that carry two pointer-sized arguments, which the code reads as ids, a
 * pointer, a size or a flag. One switch turns a request into a lookup in the application state or
 * a call to the window, event, memory or error services. Pointers and flags come back packed into
 * the integer result; 0 also stands for an unknown code or nothing found.
 */
#include <windows.h>

#include "app/events/event_lookup.h"
#include "app/windows/frame_services.h"
#include "app/values/memory_services.h"
#include "app/errors/runtime_error.h"
#include "app/errors/runtime_error_text.h"
#include "app/live_windows/component.h"
#include "app/live_windows/frame_link.h"

namespace quorvane {
namespace {

// The live window object of a window (component 0 or the window's own id) or of one of
// its components; nullptr when the window is not loaded, the component is missing or
// its window is gone.
Component* LiveObject(UnitId window_id, UnitId component_id) {
  LoadedWindow* window = Application().windows.Find(window_id);
  if (window == nullptr || window->units.empty()) return nullptr;
  const LoadedUnit* unit = component_id == 0 ? &window->window_unit() : window->FindUnit(component_id);
  if (unit == nullptr) return nullptr;
  auto* component = static_cast<Component*>(unit->live_object);
  // The slot may still hold an object after its HWND is gone, so the handle is tested as well as
  // the pointer.
  return component != nullptr && ::IsWindow(component->hwnd()) ? component : nullptr;
}

bool IsComponentWindow(HWND hwnd) {
  for (const LoadedWindow& window : Application().windows.windows) {
    // Unit 0 is the window itself, so counting starts at 1 and a window's own handle gives false.
    for (size_t i = 1; i < window.units.size(); ++i) {
      const auto* component = static_cast<const Component*>(window.units[i].live_object);
      if (component != nullptr && component->hwnd() == hwnd) return true;
    }
  }
  return false;
}

// The application's icons from the resource "DEFAULT_ICON", loaded on first request.
void ApplicationIcons(HICON* out) {
  ApplicationState& state = Application();
  if (state.large_icon == nullptr && state.small_icon == nullptr) {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    state.large_icon = ::LoadImageA(instance, "DEFAULT_ICON", IMAGE_ICON, ::GetSystemMetrics(SM_CXICON),
                                    ::GetSystemMetrics(SM_CYICON), 0);
    state.small_icon = ::LoadImageA(instance, "DEFAULT_ICON", IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                    ::GetSystemMetrics(SM_CYSMICON), 0);
  }
  // The state keeps these handles for later requests, so a caller must not destroy them.
  out[0] = static_cast<HICON>(state.large_icon);
  out[1] = static_cast<HICON>(state.small_icon);
}

}  // namespace

intptr_t SystemNotify(int32_t code, intptr_t first, intptr_t second) {
  ApplicationState& state = Application();
  const auto window_id = static_cast<UnitId>(first);
  const auto component_id = static_cast<UnitId>(second);
  switch (code) {
    case kNotifyApplicationIcons:
      if (first != 0) ApplicationIcons(reinterpret_cast<HICON*>(first));
      return 0;
    case kNotifyLoadedWindowSet: return reinterpret_cast<intptr_t>(&state.windows);
    case kNotifyTypeDescriptor:
      return reinterpret_cast<intptr_t>(FindTypeDescriptor(state, static_cast<ComponentTypeId>(first)));
    case kNotifyIsComponentWindow: return IsComponentWindow(reinterpret_cast<HWND>(first)) ? 1 : 0;
    case kNotifyDestroyed: ReportDestroyed(window_id, component_id); return 0;
    // The pointer reaches into the state's own string and holds only while that string is
    // unchanged.
    case kNotifyExecutableName: return reinterpret_cast<intptr_t>(state.executable_file_name.c_str());
    // With a nonzero second argument, a newly built window keeps this call waiting until its modal
    // loop ends.
    case kNotifyLoadWindow: return LoadWindow(window_id, second != 0) ? 1 : 0;
    case kNotifyLiveObject: return reinterpret_cast<intptr_t>(LiveObject(window_id, component_id));
    case kNotifyLiveObjectOrError: {
      Component* component = LiveObject(window_id, component_id);
      // Unlike kNotifyLiveObject, which quietly gives 0, a missing object is raised as a runtime
      // error.
      if (component == nullptr) ReportError(kComponentMissingMessage, 0);
      return reinterpret_cast<intptr_t>(component);
    }
    case kNotifyDeliverEvent:
      return first != 0 ? DeliverEvent(state, *reinterpret_cast<EventRecord*>(first)) : 0;
    case kNotifyBlockEvents: ++state.event_block_count; return 0;
    case kNotifyUnblockEvents:
      // Blocks nest: after two blocks, one unblock leaves the count at 1. A surplus unblock is
      // ignored, so the count stays at 0.
      if (state.event_block_count > 0) --state.event_block_count;
      return 0;
    case kNotifyProcessPendingMessages: ProcessPendingMessages(); return 0;
    case kNotifyAllocate:
      return reinterpret_cast<intptr_t>(AllocateForLibrary(static_cast<size_t>(first), second != 0));
    case kNotifyRuntimeError:
      ReportError(first != 0 ? reinterpret_cast<const char*>(first) : "", 0);
    default: return 0;
  }
}

}  // namespace quorvane
