// The `Timer` component type: a hidden child window whose system timer raises the
// component's event 0 every `Interval` milliseconds.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "app/live_windows/component.h"
#include "template/timer_properties.h"

namespace quorvane {

// The window class of timers.
inline constexpr char kTimerClass[] = "QuorvaneTimer";
// The id of the system timer on the timer's window.
constexpr UINT_PTR kSystemTimerId = 1000;

// Own property index of `Timer`.
enum TimerProperty : int { kTimerInterval = 0 };
// The timer's own event.
constexpr int32_t kTimerTick = 0;

class Timer : public Component {
 public:
  // The create operation of `Timer`: nullptr when the block cannot be read or the window
  // cannot be created. A positive Interval starts the timer at once.
  static Component* Create(const ComponentCreateParams& params);

  bool SetOwnProperty(int index, const PropertyValue& value) override;
  void GetOwnProperty(int index, PropertyValue& value) override;
  std::vector<uint8_t> PropertyBlock() const override;

  bool running() const { return running_; }
  int32_t interval() const { return props_.Interval; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  Timer(const ComponentCreateParams& params, TimerProperties props);

  void Start();
  void Stop();

  TimerProperties props_;
  bool running_ = false;
  bool design_mode_ = false;
};

}  // namespace quorvane
