/*
 * Routes calls from live components to the frame through one shared function pointer, which
 * RuntimeLibraryNotify sets on the start code and forgets on the end code. Outside that span
 * NotifyFrame answers 0 and a raised event comes back with its result fields untouched.
 */
#include "app/live_windows/frame_link.h"

#include <initializer_list>

namespace quorvane {
namespace {

SystemNotifyFunction g_notify = nullptr;

}  // namespace

void SetFrameNotify(SystemNotifyFunction notify) { g_notify = notify; }

intptr_t NotifyFrame(int32_t code, intptr_t first, intptr_t second) {
  return g_notify != nullptr ? g_notify(code, first, second) : 0;
}

EventRecord RaiseEvent(UnitId window, UnitId component, int32_t event, std::initializer_list<int32_t> arguments) {
  EventRecord record;
  record.window = window;
  record.component = component;
  record.event = event;
  for (int32_t argument : arguments) {
    // Arguments beyond the capacity of the record are dropped silently.
    if (record.argument_count == kMaxEventArguments) break;
    record.arguments[record.argument_count++] = argument;
  }
  // The record is a local, so its address is good only during this call.
  NotifyFrame(kNotifyDeliverEvent, reinterpret_cast<intptr_t>(&record));
  return record;
}

intptr_t RuntimeLibraryNotify(int32_t code, intptr_t first, intptr_t) {
  if (code == kLibraryNotifyStart) SetFrameNotify(reinterpret_cast<SystemNotifyFunction>(first));
  if (code == kLibraryNotifyEnd) SetFrameNotify(nullptr);
  return 0;
}

}  // namespace quorvane
