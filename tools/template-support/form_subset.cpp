/*
 * Cuts a template down to one form by reading it, filtering a copy of the form's units by type and
 * writing the result as a new one-form template.
 */
#include "tools/template-support/form_subset.h"

#include <algorithm>

#include "template/unit_record.h"
#include "template/window_template.h"

namespace quorvane {

std::vector<uint8_t> FormSubsetTemplate(ByteView template_bytes, UnitId form_id,
                                        std::initializer_list<ComponentTypeId> kept_types) {
  WindowTemplate whole;
  if (!ReadWindowTemplate(template_bytes, whole).ok()) return {};
  const WindowForm* form = FindForm(whole, form_id);
  if (form == nullptr) return {};
  // The copy carries over the form's own fields; only its unit list is rebuilt.
  WindowForm kept = *form;
  kept.units.clear();
  for (const UnitEntry& entry : form->units) {
    UnitRecord record;
    // The type is known only after decoding, so an unreadable unit fails the call even if it would
    // have been dropped.
    if (!ReadUnitRecord(entry.record, record).ok()) return {};
    if (std::find(kept_types.begin(), kept_types.end(), record.type) == kept_types.end()) continue;
    record.events.clear();
    kept.units.push_back({entry.id, WriteUnitRecord(record)});
  }
  WindowTemplate out;
  out.forms.push_back(std::move(kept));
  return WriteWindowTemplate(out);
}

}  // namespace quorvane
