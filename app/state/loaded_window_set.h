// The loaded window set: every form of the template with its units parsed and their
// event handlers bound, plus the live slots that the window builder fills while a
// form's window exists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/state/event_handler.h"
#include "template/unit_record.h"
#include "template/window_template.h"

namespace quorvane {

struct BoundEvent {
  int32_t event = 0;
  EventHandler handler = nullptr;  // nullptr: stored as -1, no handler
};

struct LoadedUnit {
  UnitId id = 0;
  bool menu_item = false;
  UnitRecord record;  // parsed common part and property block (empty for menu items)
  std::vector<BoundEvent> events;  // stored order; the first pair of an index counts
  void* live_object = nullptr;     // the live component while the window exists
  void* live_pointer = nullptr;    // the pointer made from the CursorBlock
  bool live_pointer_owned = false; // made from file bytes: destroyed with the window
  bool live_pointer_made = false;  // made on the first pointer request over the unit
};

struct LoadedWindow {
  UnitId id = 0;
  std::vector<LoadedUnit> units;  // unit 0 is the window itself
  bool loaded = false;            // fully created and not yet destroyed
  bool modal = false;
  void* accelerators = nullptr;   // the accelerator table of a form with a menu

  // Unit by identifier: unit 0 first, then stored order; nullptr when absent.
  LoadedUnit* FindUnit(UnitId unit_id);
  std::optional<size_t> FindUnitIndex(UnitId unit_id) const;
  LoadedUnit& window_unit() { return units.front(); }
};

struct LoadedWindowSet {
  std::vector<LoadedWindow> windows;  // stored order

  LoadedWindow* Find(UnitId window_id);
};

enum class BindFailure { kNone, kUnreadableUnit, kUnknownHandler };

// Parses every unit of `tmpl` and binds each stored handler offset through `handlers`
// (-1: no handler). A unit that cannot be parsed, or an offset the table does not hold,
// fails the whole set; `out` is then left empty.
BindFailure BuildLoadedWindowSet(const WindowTemplate& tmpl, const HandlerTable& handlers,
                                 LoadedWindowSet& out);

}  // namespace quorvane
