/*
 * Wraps a Windows system timer in a component window. Create reads the properties, makes the
 * window and starts the timer; each WM_TIMER then reaches HandleMessage, which raises the tick
 * event. Start needs an attached window and a positive interval, which its callers check, and
 * running_ records whether there is a timer to kill.
 */
#include "widgets/timer.h"

#include "text/gbk_text.h"
#include "app/live_windows/frame_link.h"
#include "widgets/component_style.h"

namespace quorvane {
namespace {

}  // namespace

Timer::Timer(const ComponentCreateParams& params, TimerProperties props)
    : Component(kTimerType, params), props_(props), design_mode_(params.design_mode) {}

Component* Timer::Create(const ComponentCreateParams& params) {
  TimerProperties props;
  if (!ReadTimerProperties(params.property_block, props).ok()) return nullptr;
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  if (!RegisterComponentClass(kTimerClass, CS_DBLCLKS)) return nullptr;
  // Never shown: the frame passes no WS_VISIBLE for a type that is never shown.
  HWND hwnd = ::CreateWindowExW(0, WideFromGbk(kTimerClass).c_str(), nullptr, (params.style & ~WS_VISIBLE) | WS_CHILD | WS_CLIPSIBLINGS,
                                params.left, params.top, params.width, params.height, params.parent,
                                reinterpret_cast<HMENU>(static_cast<intptr_t>(params.control_id)), instance, nullptr);
  if (hwnd == nullptr) return nullptr;
  // Created only once the window exists, so the failure returns above have no object to free.
  auto* timer = new Timer(params, props);
  timer->Attach(hwnd);
  // Comes after Attach because SetTimer needs the window handle. In design mode no ticks are
  // raised.
  if (timer->props_.Interval > 0 && !timer->design_mode_) timer->Start();
  return timer;
}

void Timer::Start() {
  // Without a callback, ticks arrive as WM_TIMER messages. If SetTimer fails, running_ stays false
  // and Stop does nothing.
  running_ = ::SetTimer(hwnd(), kSystemTimerId, static_cast<UINT>(props_.Interval), nullptr) != 0;
}

void Timer::Stop() {
  if (!running_) return;
  ::KillTimer(hwnd(), kSystemTimerId);
  running_ = false;
}

bool Timer::SetOwnProperty(int index, const PropertyValue& value) {
  if (index != kTimerInterval) return false;
  // The word is unsigned, so 0xFFFFFFFF reads as -1 and becomes 0, which means stopped.
  int32_t interval = static_cast<int32_t>(value.word);
  if (interval < 0) interval = 0;
  if (interval == props_.Interval) return false;
  // The period restarts from now, also when the timer was already running.
  Stop();
  props_.Interval = interval;
  if (interval > 0 && !design_mode_) Start();
  return false;
}

void Timer::GetOwnProperty(int index, PropertyValue& value) {
  if (index == kTimerInterval) value.word = static_cast<uint32_t>(props_.Interval);
}

std::vector<uint8_t> Timer::PropertyBlock() const { return WriteTimerProperties(props_); }

LRESULT Timer::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_TIMER: {
      // The handler may destroy the form and this object with it: nothing of `this` is
      // touched after the event.
      const UnitId form = form_id(), unit = unit_id();
      // Uses this object, so it must run before the event; the result waits in a local.
      const LRESULT result = Component::HandleMessage(message, wparam, lparam);
      RaiseEvent(form, unit, kTimerTick);
      return result;
    }
    // The window handle is still valid during WM_DESTROY, so the timer can be killed here.
    case WM_DESTROY: Stop(); break;
    default: break;
  }
  return Component::HandleMessage(message, wparam, lparam);
}

}  // namespace quorvane
