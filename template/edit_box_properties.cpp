/*
 * Stores and loads an edit box's properties through one field list. Transfer runs with BlockIn to
 * read and with BlockOut to write, so both directions share its order. The version it reads or is
 * given decides whether the last two fields take part.
 */
#include "template/edit_box_properties.h"

namespace quorvane {
namespace {

template <typename IO>
ReadStatus Transfer(IO& io, EditBoxProperties& p, int32_t& version) {
  QV_TRY(io.Version(kEditBoxPropertiesVersion, version));
  QV_TRY(io.Int32(p.Border));
  QV_TRY(io.UInt32(p.TextColor));
  QV_TRY(io.UInt32(p.BackColor));
  QV_TRY(io.Int32(p.HideSelection));
  QV_TRY(io.Int32(p.MaxLength));
  QV_TRY(io.Int32(p.Multiline));
  QV_TRY(io.Int32(p.ScrollBars));
  QV_TRY(io.Int32(p.Alignment));
  QV_TRY(io.Int32(p.InputMode));
  QV_TRY(io.Int16(p.PasswordChar));
  QV_TRY(io.Int32(p.CaseConversion));
  QV_TRY(io.Int32(p.SpinButton));
  QV_TRY(io.Int32(p.SpinMin));
  QV_TRY(io.Int32(p.SpinMax));
  QV_TRY(io.Int32(p.SelStart));
  QV_TRY(io.Int32(p.SelLength));
  QV_TRY(io.Block(p.Font));
  QV_TRY(io.Text(p.Content));
  // Blocks of version 0 or 1 end before these, so a reader leaves both strings empty.
  if (version >= 2) {
    QV_TRY(io.Text(p.DataSource));
    QV_TRY(io.Text(p.DataField));
  }
  return {};
}

}  // namespace

ReadStatus ReadEditBoxProperties(ByteView block, EditBoxProperties& out) {
  return ReadPropertyBlock(block, out, [](BlockIn& in, EditBoxProperties& p) {
    int32_t version = 0;
    return Transfer(in, p, version);
  });
}

std::vector<uint8_t> WriteEditBoxProperties(const EditBoxProperties& props, int32_t version) {
  return WritePropertyBlock(props, [version](BlockOut& out, EditBoxProperties& p) {
    // Transfer needs a modifiable int32_t, and the captured version is const inside the lambda.
    int32_t v = version;
    return Transfer(out, p, v);
  });
}

}  // namespace quorvane
