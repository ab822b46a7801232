// How live components reach the frame: the SystemNotify function their runtime library
// was handed at start-up, and the event raising built on it.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "app/state/event_record.h"
#include "app/state/library_descriptor.h"

namespace quorvane {

// Frame codes that components use.
enum : int32_t {
  kNotifyLoadedWindowSet = 1001,
  kNotifyTypeDescriptor = 1002,
  kNotifyIsComponentWindow = 1014,
  kNotifyDestroyed = 2000,
  kNotifyExecutableName = 2004,
  kNotifyLoadWindow = 2005,
  kNotifyLiveObject = 2006,
  kNotifyLiveObjectOrError = 2007,
  kNotifyDeliverEvent = 2008,
  kNotifyBlockEvents = 2009,
  kNotifyUnblockEvents = 2010,
  kNotifyProcessPendingMessages = 2018,
  kNotifyAllocate = 2024,
  kNotifyRuntimeError = 2027,
  kNotifyApplicationIcons = 1000,
};

// Stores the frame's SystemNotify (library notification 1); nullptr forgets it.
void SetFrameNotify(SystemNotifyFunction notify);

// Calls the frame; 0 when no SystemNotify was handed over.
intptr_t NotifyFrame(int32_t code, intptr_t first = 0, intptr_t second = 0);

// Raises `event` of a component (component 0: the window) with up to five arguments.
// The record comes back with the handler's result fields.
EventRecord RaiseEvent(UnitId window, UnitId component, int32_t event,
                       std::initializer_list<int32_t> arguments = {});

// The notify function of the runtime libraries: code 1 keeps SystemNotify.
intptr_t RuntimeLibraryNotify(int32_t code, intptr_t first, intptr_t second);

}  // namespace quorvane
