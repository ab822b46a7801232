// The handler references of a whole template, as the frame binds them once after
// reading it: every menu item's handler word and every unit's EventBindings.
#pragma once

#include <cstdint>
#include <vector>

#include "bytes/read_status.h"
#include "template/window_template.h"

namespace quorvane {

struct HandlerBinding {
  UnitId form = 0;
  UnitId unit = 0;
  int32_t event = 0;           // 0 for a menu item's only event
  int32_t handler_offset = 0;  // relative to CodeBase; never kNoHandler here

  bool operator==(const HandlerBinding& o) const {
    return form == o.form && unit == o.unit && event == o.event && handler_offset == o.handler_offset;
  }
};

// Lists every bound handler in stored order. Offsets of -1 are left out, and of
// two bindings of one event index in a unit only the first counts. Fails (and
// leaves `out` empty) when a unit record cannot be read: the template is then as
// unreadable as if ReadWindowTemplate had failed.
ReadStatus CollectHandlerBindings(const WindowTemplate& tmpl, std::vector<HandlerBinding>& out);

}  // namespace quorvane
