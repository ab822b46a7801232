// The record a component fills to raise an event, and the common event indices.
#pragma once

#include <cstdint>

#include "app/state/event_handler.h"
#include "template/unit_id.h"

namespace quorvane {

// A form's own events (the window unit).
enum : int32_t {
  kWindowCreated = 0,
  kWindowCloseRequested = 1,
  kWindowDestroying = 2,
  kWindowMoved = 3,
  kWindowResized = 4,
  kWindowActivated = 5,
  kWindowDeactivated = 6,
  kWindowIdle = 7,
  kWindowFirstActivation = 8,
  kWindowTrayNotification = 9,
  kWindowShowing = 10,
  kWindowHiding = 11,
};

struct EventRecord {
  UnitId window = 0;     // the form that owns the component
  UnitId component = 0;  // 0: the window itself
  int32_t event = 0;     // own events from 0, common events negative
  int32_t argument_count = 0;
  int32_t arguments[kMaxEventArguments] = {};
  int32_t result_present = 0;  // set by the frame when the handler reported a result
  int32_t result = 0;
};

}  // namespace quorvane
