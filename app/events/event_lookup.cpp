/*
 * Resolves a raised event to its bound handler and runs it. DeliverEvent relies on
 * LookupEventHandler, which finds the window and unit in the loaded set, follows links between
 * units of one type, checks the type's descriptor for permission to raise events, and searches the
 * unit's bindings. The state supplies the blocking counter and receives the ids of the current
 * event's window and component.
 */
#include "app/events/event_lookup.h"

#include "app/state/library_descriptor.h"
#include "app/errors/runtime_error.h"
#include "app/errors/runtime_error_text.h"

namespace quorvane {

const ComponentTypeDescriptor* FindTypeDescriptor(const ApplicationState& state, ComponentTypeId type) {
  const uint32_t library = ComponentLibrary(type);
  const uint32_t number = ComponentTypeNumber(type);
  // Library and type numbers count from 1, so 0 is rejected and type number 3 reads types[2].
  if (library == 0 || library > state.libraries.size() || number == 0) return nullptr;
  const LibraryDescriptor* descriptor = state.libraries[library - 1];
  if (descriptor == nullptr || number > descriptor->type_count) return nullptr;
  const ComponentTypeDescriptor& entry = descriptor->types[number - 1];
  return entry.present() ? &entry : nullptr;
}

EventHandler LookupEventHandler(ApplicationState& state, UnitId window_id, UnitId component_id,
                                int32_t event) {
  // Tested before any lookup, so a blocked event for a window no longer in the set is dropped
  // quietly instead of raising an error.
  if (state.event_block_count > 0) return nullptr;
  LoadedWindow* window = state.windows.Find(window_id);
  if (window == nullptr) ReportError(kEventWindowUnknownMessage, 0);
  LoadedUnit* unit = component_id != 0 ? window->FindUnit(component_id) : &window->window_unit();
  if (unit == nullptr) ReportError(kEventComponentUnknownMessage, 0);
  // Linked units of the same type lend their handlers; a cycle ends where it started.
  for (size_t steps = 0; unit->record.linked_unit != 0 && steps < window->units.size(); ++steps) {
    LoadedUnit* linked = window->FindUnit(unit->record.linked_unit);
    // A missing target or one of another type ends the walk, and the last unit reached supplies
    // the handler.
    if (linked == nullptr || linked->record.type != unit->record.type) break;
    unit = linked;
  }
  const ComponentTypeDescriptor* type = FindTypeDescriptor(state, unit->record.type);
  if (type == nullptr || (type->flags & (kTypeRaisesEventsLegacy | kTypeRaisesEvents)) == 0) {
    ReportError(kEventComponentInvalidMessage, 0);
  }
  EventHandler handler = nullptr;
  for (const BoundEvent& bound : unit->events) {
    if (bound.event == event) {
      handler = bound.handler;
      break;
    }
  }
  if (handler == nullptr) return nullptr;
  // These ids name the unit that raised the event, even when a linked unit lent the handler;
  // component 0 is recorded as the window's own unit id.
  state.current_event_window = window_id;
  state.current_event_component = component_id != 0 ? component_id : window->window_unit().id;
  return handler;
}

int32_t DeliverEvent(ApplicationState& state, EventRecord& record) {
  EventHandler handler = LookupEventHandler(state, record.window, record.component, record.event);
  if (handler == nullptr) return 0;
  int32_t count = record.argument_count;
  // The handler sees a count within 0..kMaxEventArguments whatever the record holds; -1 becomes 0.
  if (count < 0) count = 0;
  if (count > kMaxEventArguments) count = kMaxEventArguments;
  const HandlerResult result = handler(record.arguments, count);
  state.current_event_window = 0;
  // A handler that reports no value leaves the record's result fields untouched, yet the return
  // value still says that it ran.
  if (result.present) {
    record.result_present = 1;
    record.result = result.value;
  }
  return 1;
}

}  // namespace quorvane
