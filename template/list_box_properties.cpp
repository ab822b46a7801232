/*
 * Stores and loads a list box's properties, items included, through one Transfer shared by reader
 * and writer. Its call order is the stored layout, which differs from the order of the struct's
 * members.
 */
#include "template/list_box_properties.h"

namespace quorvane {
namespace {

template <typename IO>
ReadStatus Transfer(IO& io, ListBoxProperties& p, int32_t& version) {
  QV_TRY(io.Version(kListBoxPropertiesVersion, version));
  QV_TRY(io.Int32(p.Border));
  QV_TRY(io.Int32(p.Sorted));
  QV_TRY(io.Int32(p.MultiColumn));
  QV_TRY(io.Int32(p.RowSpacing));
  QV_TRY(io.UInt32(p.TextColor));
  QV_TRY(io.UInt32(p.BackColor));
  QV_TRY(io.Int32(p.MultiSelect));
  QV_TRY(io.Int32(p.CurrentSelection));
  QV_TRY(io.Block(p.Font));
  // The item values are stored ahead of the texts, each list with its own length.
  QV_TRY(io.Int32Block(p.ItemData));
  QV_TRY(io.TextList(p.Items));
  // Later versions only append: version 2 adds the two strings, version 3 also the option below.
  if (version >= 2) {
    QV_TRY(io.Text(p.DataSource));
    QV_TRY(io.Text(p.DataField));
  }
  if (version >= 3) QV_TRY(io.Int32(p.DataBindOption));
  return {};
}

}  // namespace

ReadStatus ReadListBoxProperties(ByteView block, ListBoxProperties& out) {
  return ReadPropertyBlock(block, out, [](BlockIn& in, ListBoxProperties& p) {
    int32_t version = 0;
    return Transfer(in, p, version);
  });
}

std::vector<uint8_t> WriteListBoxProperties(const ListBoxProperties& props, int32_t version) {
  return WritePropertyBlock(props, [version](BlockOut& out, ListBoxProperties& p) {
    int32_t v = version;
    return Transfer(out, p, v);
  });
}

}  // namespace quorvane
