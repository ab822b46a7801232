/*
 * Turns the window template into runtime windows whose events point straight at handlers. Each
 * unit is parsed, its stored offsets are looked up in the handler table, and the first failure
 * ends the whole build. Lookups by identifier are linear and return pointers into the vectors, so
 * these hold only until the vectors change.
 */
#include "app/state/loaded_window_set.h"

#include "template/menu_item_record.h"

namespace quorvane {
namespace {

BindFailure BindEvents(const std::vector<EventBinding>& stored, const HandlerTable& handlers,
                       std::vector<BoundEvent>& out) {
  for (const EventBinding& binding : stored) {
    BoundEvent bound{binding.event, nullptr};
    // An event stored without a handler is still added, with a null handler, so it keeps its place
    // in the order.
    if (binding.handler_offset != kNoHandler) {
      bound.handler = FindHandler(handlers, binding.handler_offset);
      if (bound.handler == nullptr) return BindFailure::kUnknownHandler;
    }
    out.push_back(bound);
  }
  return BindFailure::kNone;
}

BindFailure LoadUnit(const UnitEntry& entry, const HandlerTable& handlers, LoadedUnit& unit) {
  unit.id = entry.id;
  unit.menu_item = IsMenuItemUnit(entry.id);
  if (unit.menu_item) {
    MenuItemRecord item;
    if (!ReadMenuItemRecord(entry.record, item).ok()) return BindFailure::kUnreadableUnit;
    unit.record.type = item.type;
    // A menu item has one handler offset, which is bound as event 0; the rest of its record apart
    // from the type stays at the defaults.
    return BindEvents({{0, item.handler_offset}}, handlers, unit.events);
  }
  if (!ReadUnitRecord(entry.record, unit.record).ok()) return BindFailure::kUnreadableUnit;
  return BindEvents(unit.record.events, handlers, unit.events);
}

}  // namespace

LoadedUnit* LoadedWindow::FindUnit(UnitId unit_id) {
  const std::optional<size_t> index = FindUnitIndex(unit_id);
  return index ? &units[*index] : nullptr;
}

std::optional<size_t> LoadedWindow::FindUnitIndex(UnitId unit_id) const {
  for (size_t i = 0; i < units.size(); ++i) {
    if (units[i].id == unit_id) return i;
  }
  return std::nullopt;
}

LoadedWindow* LoadedWindowSet::Find(UnitId window_id) {
  for (LoadedWindow& window : windows) {
    if (window.id == window_id) return &window;
  }
  return nullptr;
}

BindFailure BuildLoadedWindowSet(const WindowTemplate& tmpl, const HandlerTable& handlers,
                                 LoadedWindowSet& out) {
  // Pointers obtained earlier from this set dangle from here on, even if the build fails. The new
  // set grows in a local, so a failure leaves the output empty and not half filled.
  out.windows.clear();
  LoadedWindowSet set;
  for (const WindowForm& form : tmpl.forms) {
    LoadedWindow window;
    window.id = form.id;
    for (const UnitEntry& entry : form.units) {
      LoadedUnit unit;
      const BindFailure failure = LoadUnit(entry, handlers, unit);
      if (failure != BindFailure::kNone) return failure;
      window.units.push_back(std::move(unit));
    }
    // window_unit() takes the front of the vector, which is undefined for an empty one.
    if (window.units.empty()) return BindFailure::kUnreadableUnit;  // no window unit
    set.windows.push_back(std::move(window));
  }
  out = std::move(set);
  return BindFailure::kNone;
}

}  // namespace quorvane
