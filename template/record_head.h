// The head that every unit record starts with, menu items included: type, linked unit,
// four reserved words, name and comment. Shared by the unit and menu-item codecs, which
// keep these as fields of the same names.
#pragma once

#include "bytes/byte_reader.h"
#include "bytes/byte_writer.h"
#include "bytes/read_status.h"

namespace quorvane {

// Reads the head into `out`'s type, linked_unit, reserved, name and comment.
template <typename Record>
ReadStatus ReadRecordHead(ByteReader& in, Record& out) {
  QV_TRY(in.ReadUInt32(out.type));
  QV_TRY(in.ReadUInt32(out.linked_unit));
  for (auto& word : out.reserved) QV_TRY(in.ReadUInt32(word));
  QV_TRY(in.ReadNulText(out.name));
  QV_TRY(in.ReadNulText(out.comment));
  return {};
}

// Writes the head; the inverse of ReadRecordHead.
template <typename Record>
void WriteRecordHead(ByteWriter& out, const Record& record) {
  out.WriteUInt32(record.type);
  out.WriteUInt32(record.linked_unit);
  for (auto word : record.reserved) out.WriteUInt32(word);
  out.WriteNulText(record.name);
  out.WriteNulText(record.comment);
}

}  // namespace quorvane
