/*
 * Converts between a stored unit record and UnitRecord. ReadCommonPart walks the fixed and counted
 * fields in stored order and leaves the reader at the first byte of the property block, so
 * ReadUnitRecord can copy the rest and FindPropertyBlock can hand it out as a view.
 * WriteUnitRecord has to emit the same fields in the same order. The helpers at the end work on
 * event bindings and cursor blocks already in memory.
 */
#include "template/unit_record.h"

#include "bytes/byte_reader.h"
#include "bytes/byte_writer.h"
#include "template/record_head.h"

namespace quorvane {
namespace {

// Everything from the live object slot to the reserved words after the bindings.
ReadStatus ReadCommonPart(ByteReader& in, UnitRecord& out) {
  QV_TRY(ReadRecordHead(in, out));
  QV_TRY(in.ReadUInt32(out.live_object_slot));
  QV_TRY(in.ReadInt32(out.left));
  QV_TRY(in.ReadInt32(out.top));
  QV_TRY(in.ReadInt32(out.width));
  QV_TRY(in.ReadInt32(out.height));
  QV_TRY(in.ReadUInt32(out.live_pointer_slot));
  QV_TRY(in.ReadUInt32(out.parent));
  int32_t child_count = 0;
  QV_TRY(in.ReadInt32(child_count));
  // Must come before the cast, which would turn -1 into 4294967295.
  if (child_count < 0) return ReadError::kBadCount;
  // Each child takes 4 bytes, so the count is held against the input before resize allocates for
  // it.
  QV_TRY(in.CheckCount(static_cast<uint32_t>(child_count), 4));
  out.children.resize(static_cast<uint32_t>(child_count));
  for (auto& child : out.children) QV_TRY(in.ReadUInt32(child));
  QV_TRY(in.ReadByteBlock(out.cursor));
  QV_TRY(in.ReadNulText(out.tag));
  QV_TRY(in.ReadInt32(out.reserved_after_tag));
  QV_TRY(in.ReadUInt32(out.flags));
  QV_TRY(in.ReadInt32(out.focus_order_key));
  int32_t event_count = 0;
  QV_TRY(in.ReadInt32(event_count));
  if (event_count < 0) return ReadError::kBadCount;
  // A binding is two int32 words, hence 8 bytes per entry.
  QV_TRY(in.CheckCount(static_cast<uint32_t>(event_count), 8));
  out.events.resize(static_cast<uint32_t>(event_count));
  for (auto& binding : out.events) {
    QV_TRY(in.ReadInt32(binding.event));
    QV_TRY(in.ReadInt32(binding.handler_offset));
  }
  for (auto& word : out.reserved_after_events) QV_TRY(in.ReadInt32(word));
  return {};
}

}  // namespace

bool UnitRecord::operator==(const UnitRecord& o) const {
  return type == o.type && linked_unit == o.linked_unit && reserved == o.reserved && name == o.name &&
         comment == o.comment && live_object_slot == o.live_object_slot && left == o.left && top == o.top &&
         width == o.width && height == o.height && live_pointer_slot == o.live_pointer_slot &&
         parent == o.parent && children == o.children && cursor == o.cursor && tag == o.tag &&
         reserved_after_tag == o.reserved_after_tag && flags == o.flags &&
         focus_order_key == o.focus_order_key && events == o.events &&
         reserved_after_events == o.reserved_after_events && property_block == o.property_block;
}

ReadStatus ReadUnitRecord(ByteView record, UnitRecord& out) {
  ByteReader in(record);
  QV_TRY(ReadCommonPart(in, out));
  // The property block has no stored length: it is whatever remains, possibly nothing.
  out.property_block = in.Rest().ToVector();
  return {};
}

// The fields before the block vary in length, so its start is found only by parsing them all into
// a scratch record. The view points into the bytes of `record` and must not outlive them; on
// failure `block` is left as it was.
ReadStatus FindPropertyBlock(ByteView record, ByteView& block) {
  ByteReader in(record);
  UnitRecord scratch;
  QV_TRY(ReadCommonPart(in, scratch));
  block = in.Rest();
  return {};
}

ReadStatus ReadRecordType(ByteView record, ComponentTypeId& type) {
  ByteReader in(record);
  return in.ReadUInt32(type);
}

std::vector<uint8_t> WriteUnitRecord(const UnitRecord& unit) {
  ByteWriter out;
  WriteRecordHead(out, unit);
  out.WriteUInt32(unit.live_object_slot);
  out.WriteInt32(unit.left);
  out.WriteInt32(unit.top);
  out.WriteInt32(unit.width);
  out.WriteInt32(unit.height);
  out.WriteUInt32(unit.live_pointer_slot);
  out.WriteUInt32(unit.parent);
  out.WriteInt32(static_cast<int32_t>(unit.children.size()));
  for (auto child : unit.children) out.WriteUInt32(child);
  out.WriteByteBlock(unit.cursor);
  out.WriteNulText(unit.tag);
  out.WriteInt32(unit.reserved_after_tag);
  out.WriteUInt32(unit.flags);
  out.WriteInt32(unit.focus_order_key);
  out.WriteInt32(static_cast<int32_t>(unit.events.size()));
  for (const auto& binding : unit.events) {
    out.WriteInt32(binding.event);
    out.WriteInt32(binding.handler_offset);
  }
  for (auto word : unit.reserved_after_events) out.WriteInt32(word);
  // Written without a length, because the readers take everything that remains; it therefore has
  // to stay last.
  out.WriteBytes(unit.property_block);
  return out.Take();
}

int32_t HandlerFor(const std::vector<EventBinding>& events, int32_t event) {
  for (const auto& binding : events)
    if (binding.event == event) return binding.handler_offset;
  // A binding can itself store kNoHandler, so this result does not tell an unbound event from one
  // bound to nothing.
  return kNoHandler;
}

int32_t CursorKind(const std::vector<uint8_t>& cursor) {
  if (cursor.empty()) return kCursorKindNone;
  // One to three bytes cannot hold the kind word. The single byte gives 0 to 255, so a block this
  // short is never kCursorKindFile.
  if (cursor.size() < 4) return cursor[0];
  int32_t kind = 0;
  ByteReader in(cursor);
  (void)in.ReadInt32(kind).ok();  // cannot fail: four bytes are there
  return kind;
}

std::vector<uint8_t> CursorBlockFromFile(ByteView cursor_file) {
  ByteWriter out;
  // The kind word goes first so that CursorKind reads -1 back; the file's bytes follow with no
  // length of their own.
  out.WriteInt32(kCursorKindFile);
  out.WriteBytes(cursor_file);
  return out.Take();
}

}  // namespace quorvane
