/*
 * Builds the listing of a template in one string stream. DumpTemplate reads the whole template,
 * then for each form prints a header, runs PrintUnit over the units in stored order and ends with
 * the creation order and the tab walk. PrintUnit decodes one record, passes its property block to
 * PrintProperties and adds to the form's focus candidates, which FocusWalk needs complete. A unit
 * that cannot be read costs only its own details; a template that cannot be read ends the dump
 * with false.
 */
#include "tools/template-dump/template_dump.h"

#include <cstdio>
#include <sstream>

#include "tools/template-dump/gbk_text.h"
#include "tools/template-dump/property_printer.h"
#include "template/creation_order.h"
#include "template/focus_order.h"
#include "tools/template-support/media_info.h"
#include "template/menu_item_record.h"
#include "template/unit_record.h"
#include "template/window_template.h"

namespace quorvane {
namespace {

std::string Hex(uint32_t v) {
  char s[16];
  std::snprintf(s, sizeof s, "0x%08X", v);
  return s;
}

std::string SerialHex(UnitId id) {
  char s[16];
  std::snprintf(s, sizeof s, "0x%06X", UnitSerial(id));
  return s;
}

// A type without a name is shown as "unknown", and the number follows in either case, so
// unfamiliar types can still be told apart.
std::string TypeName(ComponentTypeId type) {
  const char* name = ComponentTypeName(type);
  return (name ? std::string(name) : std::string("unknown")) + " (" + Hex(type) + ")";
}

// Visibility and enabled state are both spelled out, while the tab stop is named only when set:
// with just the visible bit the text ends in "(visible, enabled)".
std::string FlagNames(uint32_t flags) {
  std::string s = Hex(flags) + " (";
  s += (flags & kUnitVisible) ? "visible" : "hidden";
  s += (flags & kUnitDisabled) ? ", disabled" : ", enabled";
  if (flags & kUnitTabStop) s += ", tab stop";
  return s + ")";
}

std::string DescribeCursor(const std::vector<uint8_t>& cursor) {
  if (cursor.empty()) return "class pointer (empty block)";
  const int32_t kind = CursorKind(cursor);
  // The first four bytes precede the cursor file, so a 330-byte block holds a 326-byte file. The
  // size test must come before the subtraction, which would wrap round on a shorter block.
  if (kind == kCursorKindFile && cursor.size() >= 4) {
    const ByteView file(cursor.data() + 4, cursor.size() - 4);
    return "cursor file, " + DescribeMedia(InspectMedia(file)) + " (block " + std::to_string(cursor.size()) +
           " bytes)";
  }
  return "kind " + std::to_string(kind) + " (block " + std::to_string(cursor.size()) + " bytes)";
}

// Nonzero reserved words and stored live slots, which this system never sets.
void PrintLeftovers(std::ostringstream& out, const UnitRecord& u) {
  // Each nonzero word brings its own leading space and zeros add nothing, so an empty string means
  // there is no line to print. The words keep their order but not their positions.
  std::string words;
  for (auto w : u.reserved) words += w ? " " + Hex(w) : "";
  if (u.reserved_after_tag) words += " " + Hex(static_cast<uint32_t>(u.reserved_after_tag));
  for (auto w : u.reserved_after_events) words += w ? " " + Hex(static_cast<uint32_t>(w)) : "";
  if (!words.empty()) out << "    reserved words:" << words << "\n";
  if (u.live_object_slot || u.live_pointer_slot)
    out << "    stored live slots: " << Hex(u.live_object_slot) << " " << Hex(u.live_pointer_slot) << "\n";
}

void PrintUnit(std::ostringstream& out, size_t k, const UnitEntry& entry, std::vector<FocusCandidate>& focus) {
  out << "  unit " << k << " id " << Hex(entry.id) << " (class " << UnitClass(entry.id) << ", kind "
      << UnitKind(entry.id) << ", serial " << SerialHex(entry.id) << "), record " << entry.record.size()
      << " bytes\n";
  // Menu items have a record layout of their own, so this test must come before ReadUnitRecord.
  // They return early and never become focus candidates.
  if (IsMenuItemUnit(entry.id)) {
    MenuItemRecord m;
    const ReadStatus status = ReadMenuItemRecord(entry.record, m);
    if (!status.ok()) {
      out << "    menu item record cannot be read (" << ReadErrorName(status.error()) << ")\n";
      return;
    }
    out << "    menu item " << QuoteGbk(m.name) << " caption " << QuoteGbk(m.caption) << " handler "
        << m.handler_offset << "\n";
    return;
  }
  UnitRecord u;
  const ReadStatus status = ReadUnitRecord(entry.record, u);
  if (!status.ok()) {
    out << "    record cannot be read (" << ReadErrorName(status.error()) << ")\n";
    return;
  }
  out << "    type " << TypeName(u.type) << " name " << QuoteGbk(u.name) << " comment " << QuoteGbk(u.comment)
      << "\n";
  out << "    rect left " << u.left << " top " << u.top << " width " << u.width << " height " << u.height << "\n";
  out << "    flags " << FlagNames(u.flags) << " key " << u.focus_order_key << " tag " << QuoteGbk(u.tag) << "\n";
  out << "    parent " << Hex(u.parent) << " linked " << Hex(u.linked_unit) << " children " << u.children.size();
  for (auto child : u.children) out << " " << Hex(child);
  out << "\n    pointer " << DescribeCursor(u.cursor) << "\n";
  out << "    events " << u.events.size();
  for (const auto& b : u.events) out << " [" << b.event << " -> " << Hex(static_cast<uint32_t>(b.handler_offset)) << "]";
  out << "\n";
  PrintLeftovers(out, u);
  PrintProperties(out, u.type, u.property_block);
  // Unit 0 is left out of the tab walk. Other units that were read are added even when they cannot
  // take focus, with the flag saying so.
  if (k > 0) {
    // Tab stop and visible must be set and disabled clear; a timer is ruled out whatever its flags
    // say.
    const bool focusable = (u.flags & kUnitTabStop) && (u.flags & kUnitVisible) && !(u.flags & kUnitDisabled) &&
                           u.type != kTimerType;
    focus.push_back({k, u.focus_order_key, focusable});
  }
}

}  // namespace

bool DumpTemplate(ByteView bytes, std::string& text) {
  std::ostringstream out;
  WindowTemplate tmpl;
  const ReadStatus status = ReadWindowTemplate(bytes, tmpl);
  out << "template: " << bytes.size << " bytes";
  if (!status.ok()) {
    out << ", cannot be read (" << ReadErrorName(status.error()) << ")\n";
    text = out.str();
    return false;
  }
  out << ", " << tmpl.forms.size() << " form(s)\n";
  for (const auto& form : tmpl.forms) {
    out << "\nform " << Hex(form.id) << " (class " << UnitClass(form.id) << ", kind " << UnitKind(form.id)
        << ", serial " << SerialHex(form.id) << ")\n";
    out << "  form word " << Hex(form.form_word) << ", attached " << Hex(form.attached_id) << ", index slot "
        << Hex(form.index_slot) << ", name " << QuoteGbk(form.name) << ", comment " << QuoteGbk(form.comment)
        << ", " << form.units.size() << " unit(s)\n";
    // Both lists start afresh for each form. Every unit's identifier goes into ids, menu items and
    // unreadable records included, so positions in it match those in form.units.
    std::vector<FocusCandidate> focus;
    std::vector<UnitId> ids;
    for (size_t k = 0; k < form.units.size(); ++k) {
      PrintUnit(out, k, form.units[k], focus);
      ids.push_back(form.units[k].id);
    }
    out << "  creation order:";
    for (const auto& step : CreationOrder(ids))
      out << " " << step.unit_index << (step.unit_index ? "=" + std::to_string(step.control_id) : "");
    out << "\n  tab walk (stored flags):";
    for (size_t position : FocusWalk(focus)) out << " " << position;
    out << "\n";
  }
  text = out.str();
  return true;
}

}  // namespace quorvane
