/*
 * Reads a window template in two passes and writes it back. ReadViews first checks the index, the
 * forms and their unit tables while collecting views into the input; only when that succeeds does
 * ReadWindowTemplate copy texts and records into the result. The views borrow the caller's bytes,
 * which must stay in place during the call. WriteWindowTemplate computes lengths and offsets
 * afresh from the data, so the structs do not hold them.
 */
#include "template/window_template.h"

#include "bytes/byte_reader.h"
#include "bytes/byte_writer.h"

namespace quorvane {
namespace {

// First pass: the whole structure as views into the input. Nothing large is
// copied until the template has proved complete, so a template cut short fails
// after a few hundred reads, whatever its size.
struct FormView {
  uint32_t form_word = 0;
  UnitId attached_id = 0;
  ByteView name, comment;
  // Parallel to `records`: ids[k] names the unit stored in records[k].
  std::vector<UnitId> ids;
  std::vector<ByteView> records;
};

// The table holds all ids, then all offsets, then the entries, each a length word followed by that
// many bytes. The unit count is stored outside the table, so it is checked against the table's
// size first.
ReadStatus ReadUnitTable(ByteReader& table, int32_t unit_count, FormView& form) {
  if (unit_count < 0) return ReadError::kBadCount;
  const auto count = static_cast<uint32_t>(unit_count);
  // Each unit needs at least its id, its offset and its record length.
  QV_TRY(table.CheckCount(count, 12));
  form.ids.resize(count);
  std::vector<int32_t> offsets(count);
  for (auto& id : form.ids) QV_TRY(table.ReadUInt32(id));
  for (auto& offset : offsets) QV_TRY(table.ReadInt32(offset));
  // Offsets count from here, not from the table's start. Records of 10 and 6 bytes need offsets 0
  // and 14, as the first entry takes 4 + 10 bytes.
  const size_t entries_start = table.position();
  form.records.resize(count);
  for (uint32_t k = 0; k < count; ++k) {
    // Offsets are derived data; one that disagrees with the entries is corrupt.
    if (offsets[k] < 0 || static_cast<size_t>(offsets[k]) != table.position() - entries_start)
      return ReadError::kMalformed;
    int32_t length = 0;
    QV_TRY(table.ReadInt32(length));
    if (length < 0) return ReadError::kBadCount;
    QV_TRY(table.ReadBytes(static_cast<size_t>(length), form.records[k]));
  }
  if (!table.AtEnd()) return ReadError::kTrailingBytes;
  return {};
}

ReadStatus ReadForm(ByteReader& in, FormView& form) {
  QV_TRY(in.ReadUInt32(form.form_word));
  QV_TRY(in.ReadUInt32(form.attached_id));
  int32_t n = 0;
  QV_TRY(in.ReadInt32(n));
  // A length of 0 or less means no text and leaves the view empty.
  if (n > 0) QV_TRY(in.ReadBytes(static_cast<size_t>(n), form.name));
  QV_TRY(in.ReadInt32(n));
  if (n > 0) QV_TRY(in.ReadBytes(static_cast<size_t>(n), form.comment));
  int32_t unit_count = 0;
  QV_TRY(in.ReadInt32(unit_count));
  // The table gets a reader of its own, so its entries cannot run on into the next form and AtEnd
  // means the end of this table.
  ByteReader table(ByteView{});
  QV_TRY(in.ReadByteBlockReader(table));
  return ReadUnitTable(table, unit_count, form);
}

ReadStatus ReadViews(ByteView bytes, std::vector<UnitId>& form_ids, std::vector<uint32_t>& slots,
                     std::vector<FormView>& forms) {
  ByteReader in(bytes);
  ByteReader index(ByteView{});
  QV_TRY(in.ReadByteBlockReader(index));
  // The index is two arrays of 4-byte words, one id and one slot per form: 24 bytes are three ids,
  // then three slots.
  if (index.remaining() % 8 != 0) return ReadError::kMalformed;
  const size_t form_count = index.remaining() / 8;
  // Each form needs at least its fixed fields (6 words) after the index.
  QV_TRY(in.CheckCount(form_count, 24));
  form_ids.resize(form_count);
  slots.resize(form_count);
  for (auto& id : form_ids) QV_TRY(index.ReadUInt32(id));
  for (auto& slot : slots) QV_TRY(index.ReadUInt32(slot));
  forms.resize(form_count);
  // Forms are matched to the index by position alone, so forms[k] belongs to form_ids[k].
  for (auto& form : forms) QV_TRY(ReadForm(in, form));
  if (!in.AtEnd()) return ReadError::kTrailingBytes;
  return {};
}

}  // namespace

ReadStatus ReadWindowTemplate(ByteView bytes, WindowTemplate& out) {
  out.forms.clear();
  if (bytes.size == 0) return {};
  std::vector<UnitId> form_ids;
  std::vector<uint32_t> slots;
  std::vector<FormView> views;
  QV_TRY(ReadViews(bytes, form_ids, slots, views));
  // Reached only after the whole input was checked, so a failure above leaves the cleared list
  // empty.
  out.forms.resize(views.size());
  for (size_t f = 0; f < views.size(); ++f) {
    const FormView& v = views[f];
    WindowForm& form = out.forms[f];
    form.id = form_ids[f];
    form.index_slot = slots[f];
    form.form_word = v.form_word;
    form.attached_id = v.attached_id;
    form.name.assign(reinterpret_cast<const char*>(v.name.data), v.name.size);
    form.comment.assign(reinterpret_cast<const char*>(v.comment.data), v.comment.size);
    form.units.resize(v.ids.size());
    for (size_t u = 0; u < v.ids.size(); ++u) {
      form.units[u].id = v.ids[u];
      form.units[u].record = v.records[u].ToVector();
    }
  }
  return {};
}

std::vector<uint8_t> WriteWindowTemplate(const WindowTemplate& tmpl) {
  if (tmpl.forms.empty()) return {};
  ByteWriter out;
  ByteWriter index;
  // Two loops, because the reader expects all ids before the first slot.
  for (const auto& form : tmpl.forms) index.WriteUInt32(form.id);
  for (const auto& form : tmpl.forms) index.WriteUInt32(form.index_slot);
  out.WriteByteBlock(index.bytes());
  for (const auto& form : tmpl.forms) {
    out.WriteUInt32(form.form_word);
    out.WriteUInt32(form.attached_id);
    out.WriteCountedText(form.name);
    out.WriteCountedText(form.comment);
    out.WriteInt32(static_cast<int32_t>(form.units.size()));
    ByteWriter table;
    for (const auto& unit : form.units) table.WriteUInt32(unit.id);
    int32_t offset = 0;
    for (const auto& unit : form.units) {
      table.WriteInt32(offset);
      // The 4 is the length word that precedes each record; the sum must match where the loop
      // below places the next entry, or the reader rejects the table.
      offset += 4 + static_cast<int32_t>(unit.record.size());
    }
    for (const auto& unit : form.units) table.WriteByteBlock(unit.record);
    out.WriteByteBlock(table.bytes());
  }
  return out.Take();
}

// If two forms share an id, the first in stored order is returned. The pointer dangles once
// `forms` reallocates or the template is destroyed.
const WindowForm* FindForm(const WindowTemplate& tmpl, UnitId form_id) {
  for (const auto& form : tmpl.forms)
    if (form.id == form_id) return &form;
  return nullptr;
}

}  // namespace quorvane
