#include <windows.h>

#include <set>

#include "app/events/event_lookup.h"
#include "app/windows/frame_services.h"
#include "app/live_windows/component.h"

namespace quorvane {
namespace {

// The idle routine: counter 0 starts an idle period; counters 0 and 1 are the frame's
// own idle work; from 2 on every window that has not declined gets event 7.
class IdleRoutine {
 public:
  bool Run(uint32_t counter) {
    if (counter == 0) {
      period_start_ = ::GetTickCount();
      declined_.clear();
    }
    if (counter < 2) return true;
    const auto elapsed = static_cast<int32_t>(::GetTickCount() - period_start_);
    bool more = false;
    ApplicationState& state = Application();
    std::vector<UnitId> ids;
    for (const LoadedWindow& window : state.windows.windows) {
      if (window.units.empty() || window.units.front().live_object == nullptr) continue;
      if (declined_.count(window.id) == 0) ids.push_back(window.id);
    }
    for (UnitId id : ids) {
      EventRecord record;
      record.window = id;
      record.event = kWindowIdle;
      record.argument_count = 1;
      record.arguments[0] = elapsed;
      DeliverEvent(state, record);
      if (record.result_present != 0 && record.result != 0) {
        more = true;
      } else {
        declined_.insert(id);
      }
    }
    return more;
  }

 private:
  DWORD period_start_ = 0;
  std::set<UnitId> declined_;
};

// Whether a retrieved message starts a new idle period.
class IdleReset {
 public:
  bool After(const MSG& msg) {
    if (msg.message == WM_PAINT || msg.message == 0x0118) return false;
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
      const bool same = have_last_ && last_.message == msg.message && last_.pt.x == msg.pt.x && last_.pt.y == msg.pt.y;
      last_ = msg;
      have_last_ = true;
      if (same) return false;
    }
    return true;
  }

 private:
  MSG last_{};
  bool have_last_ = false;
};

// The object of a window for pre-translation: the registered component, or the one
// the window names when asked; an answer that is no known component counts as none.
Component* WindowObject(HWND hwnd) {
  if (Component* component = Component::FromHandle(hwnd)) return component;
  auto* answer = reinterpret_cast<Component*>(::SendMessageW(hwnd, kQueryComponentObject, 0, 0));
  if (answer == nullptr) return nullptr;
  HWND named = nullptr;
  // Only trusted when the pointer is the object registered for its own window.
  for (HWND walk = hwnd; walk != nullptr && named == nullptr; walk = ::GetParent(walk)) {
    if (Component::FromHandle(walk) == answer) named = walk;
  }
  return named != nullptr ? answer : nullptr;
}

ProgramMessageFilter program_filter = nullptr;

// Every retrieved message takes the same way, whichever loop retrieved it: a key that
// arrives while a setter re-creates a component must meet the program's filter as it
// would in the main loop, never the focused component first.
void HandleRetrievedMessage(MSG& msg) {
  if (program_filter != nullptr && program_filter(msg)) return;
  if (PreTranslateFrameMessage(msg)) return;
  ::TranslateMessage(&msg);
  ::DispatchMessageW(&msg);
}

}  // namespace

void SetProgramMessageFilter(ProgramMessageFilter filter) { program_filter = filter; }

bool PreTranslateFrameMessage(MSG& msg) {
  if (msg.hwnd == nullptr) return false;
  for (HWND hwnd = msg.hwnd; hwnd != nullptr; hwnd = ::GetParent(hwnd)) {
    Component* object = WindowObject(hwnd);
    if (object != nullptr && object->PreTranslate(msg)) return true;
  }
  return false;
}

void RunMessageLoopIn(bool modal) {
  ApplicationState& state = Application();
  IdleRoutine idle;
  IdleReset reset;
  bool idle_wanted = true;
  uint32_t counter = 0;
  MSG msg;
  for (;;) {
    while (idle_wanted && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      if (!idle.Run(counter++)) idle_wanted = false;
      if (modal && state.modal_window_id == 0) return;
    }
    do {
      if (modal) {
        if (::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message == WM_QUIT) return;
        if (state.modal_window_id == 0) return;
      }
      const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
      if (got == 0 || got == -1) {
        state.last_message_code = static_cast<int32_t>(msg.wParam);
        return;
      }
      HandleRetrievedMessage(msg);
      if (modal && state.modal_window_id == 0) return;
      if (reset.After(msg)) {
        idle_wanted = true;
        counter = 0;
      }
    } while (::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
  }
}

void RunMessageLoop() {
  ApplicationState& state = Application();
  state.message_loop_started = true;
  for (const LoadedWindow& window : state.windows.windows) {
    if (window.units.empty()) continue;
    const auto* component = static_cast<const Component*>(window.units.front().live_object);
    if (component != nullptr && ::IsWindow(component->hwnd())) {
      RunMessageLoopIn(false);
      return;
    }
  }
}

void ProcessPendingMessages() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT) {
    if (!::GetMessageW(&msg, nullptr, 0, 0)) return;
    HandleRetrievedMessage(msg);
  }
}

}  // namespace quorvane
