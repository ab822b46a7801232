// The window template: a form index, then one WindowForm per window, each with its
// UnitTable of raw unit records. Fields this system does not interpret are kept,
// so writing a template that was read reproduces its bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bytes/byte_view.h"
#include "bytes/read_status.h"
#include "template/unit_id.h"

namespace quorvane {

// One unit of a form: its identifier and its stored record, not parsed here.
struct UnitEntry {
  UnitId id = 0;
  std::vector<uint8_t> record;

  bool operator==(const UnitEntry& o) const { return id == o.id && record == o.record; }
};

struct WindowForm {
  UnitId id = 0;               // from the form index
  uint32_t index_slot = 0;     // the form index's second slot; ignored, written back as read
  uint32_t form_word = 0;      // not interpreted
  UnitId attached_id = 0;      // kind 9; not interpreted
  std::string name;            // GBK, not interpreted
  std::string comment;         // GBK, not interpreted
  std::vector<UnitEntry> units;  // the UnitTable; unit 0 is the window itself

  bool operator==(const WindowForm& o) const {
    return id == o.id && index_slot == o.index_slot && form_word == o.form_word &&
           attached_id == o.attached_id && name == o.name && comment == o.comment && units == o.units;
  }
};

struct WindowTemplate {
  std::vector<WindowForm> forms;  // stored order
};

// Reads a whole template. Empty input is an empty set. On failure `out` is left
// empty and the error says why; the input is never read past its size.
ReadStatus ReadWindowTemplate(ByteView bytes, WindowTemplate& out);

// Encodes a template; the inverse of ReadWindowTemplate. Returns the caller's bytes.
std::vector<uint8_t> WriteWindowTemplate(const WindowTemplate& tmpl);

// The form with this identifier, or nullptr. Points into `tmpl`.
const WindowForm* FindForm(const WindowTemplate& tmpl, UnitId form_id);

}  // namespace quorvane
