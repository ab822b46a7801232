/*
 * Converts a menu item's record to and from bytes, with the head left to the shared record head
 * functions.
 */
#include "template/menu_item_record.h"

#include "bytes/byte_reader.h"
#include "bytes/byte_writer.h"
#include "template/record_head.h"

namespace quorvane {

ReadStatus ReadMenuItemRecord(ByteView record, MenuItemRecord& out) {
  ByteReader in(record);
  QV_TRY(ReadRecordHead(in, out));
  for (auto& b : out.menu_data) QV_TRY(in.ReadUInt8(b));
  QV_TRY(in.ReadNulText(out.caption));
  QV_TRY(in.ReadInt32(out.handler_offset));
  // This must come last, as it takes all remaining bytes; writing them back keeps the record's
  // length.
  out.trailing = in.Rest().ToVector();
  return {};
}

std::vector<uint8_t> WriteMenuItemRecord(const MenuItemRecord& item) {
  ByteWriter out;
  WriteRecordHead(out, item);
  for (auto b : item.menu_data) out.WriteUInt8(b);
  out.WriteNulText(item.caption);
  out.WriteInt32(item.handler_offset);
  out.WriteBytes(item.trailing);
  return out.Take();
}

}  // namespace quorvane
