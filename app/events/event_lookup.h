// Finding the handler of a raised event and delivering the event to it.
#pragma once

#include <cstdint>

#include "app/state/application_state.h"
#include "app/state/event_record.h"

namespace quorvane {

// The handler bound to (window, component, event), or nullptr when events are blocked or
// nothing is bound. Sets CurrentEventWindow / CurrentEventComponent when one is found.
// A window or component that is not in the set, or a type that raises no events, is a
// run-time error.
EventHandler LookupEventHandler(ApplicationState& state, UnitId window_id, UnitId component_id,
                                int32_t event);

// Calls the handler of `record` with its arguments and stores what it reports.
// Returns 1 when a handler ran, 0 otherwise.
int32_t DeliverEvent(ApplicationState& state, EventRecord& record);

// The type descriptor of `type` among the state's libraries, or nullptr.
const ComponentTypeDescriptor* FindTypeDescriptor(const ApplicationState& state, ComponentTypeId type);

}  // namespace quorvane
