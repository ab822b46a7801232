/*
 * Walks each form's units and gathers their bound handlers into one flat list. CollectUnit decodes
 * a unit's record by its kind and appends to the shared list; the first record that fails ends the
 * walk.
 */
#include "template/handler_bindings.h"

#include "template/menu_item_record.h"
#include "template/unit_record.h"

namespace quorvane {
namespace {

ReadStatus CollectUnit(UnitId form, const UnitEntry& unit, std::vector<HandlerBinding>& out) {
  if (IsMenuItemUnit(unit.id)) {
    MenuItemRecord item;
    QV_TRY(ReadMenuItemRecord(unit.record, item));
    // Event 0 stands for the item's single handler.
    if (item.handler_offset != kNoHandler) out.push_back({form, unit.id, 0, item.handler_offset});
    return {};
  }
  UnitRecord record;
  QV_TRY(ReadUnitRecord(unit.record, record));
  for (size_t i = 0; i < record.events.size(); ++i) {
    const EventBinding& b = record.events[i];
    // The first pair with an event index decides it (a first -1 leaves it unbound).
    bool repeated = false;
    // Earlier pairs count even when unbound: (5, -1) followed by (5, 200) yields no binding for
    // event 5.
    for (size_t j = 0; j < i && !repeated; ++j) repeated = record.events[j].event == b.event;
    if (repeated || b.handler_offset == kNoHandler) continue;
    out.push_back({form, unit.id, b.event, b.handler_offset});
  }
  return {};
}

}  // namespace

ReadStatus CollectHandlerBindings(const WindowTemplate& tmpl, std::vector<HandlerBinding>& out) {
  out.clear();
  for (const auto& form : tmpl.forms) {
    for (const auto& unit : form.units) {
      const ReadStatus status = CollectUnit(form.id, unit, out);
      if (!status.ok()) {
        // Units before the failing one have already added entries, so these are dropped.
        out.clear();
        return status;
      }
    }
  }
  return {};
}

}  // namespace quorvane
