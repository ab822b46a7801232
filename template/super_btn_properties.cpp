/*
 * One Transfer template names the stored fields for both directions: the reader instantiates it
 * with BlockIn, the writer with BlockOut, so the two cannot disagree on layout. The order of its
 * calls is the stored order, which differs from the order of the struct's members.
 */
#include "template/super_btn_properties.h"

namespace quorvane {
namespace {

template <typename IO>
ReadStatus Transfer(IO& io, SuperBtnProperties& p, int32_t& version) {
  QV_TRY(io.Version(kSuperBtnPropertiesVersion, version));
  QV_TRY(io.Int32(p.BtnStyle));
  QV_TRY(io.Int32(p.CheckBox));
  QV_TRY(io.Int32(p.Checked));
  QV_TRY(io.Int32(p.AlignStyle));
  QV_TRY(io.Int32(p.PressStyle));
  QV_TRY(io.Int32(p.DrawBorder));
  QV_TRY(io.Int32(p.DrawFocus));
  QV_TRY(io.UInt32(p.TransColorIn));  // In before Out
  QV_TRY(io.UInt32(p.TransColorOut));
  QV_TRY(io.Int32(p.DefaultColor));
  QV_TRY(io.Int32(p.StandardSound));
  QV_TRY(io.Int32(p.DefaultStyle));
  QV_TRY(io.UInt32(p.FgColorOut));
  QV_TRY(io.UInt32(p.BkColorOut));
  QV_TRY(io.UInt32(p.FgColorIn));
  QV_TRY(io.UInt32(p.BkColorIn));
  QV_TRY(io.UInt32(p.FgColorFocus));
  QV_TRY(io.UInt32(p.BkColorFocus));
  QV_TRY(io.Block(p.PicIn));
  QV_TRY(io.Block(p.PicOut));
  QV_TRY(io.Block(p.font));
  QV_TRY(io.Block(p.OverSound));
  QV_TRY(io.Block(p.ClickSound));
  QV_TRY(io.Text(p.caption));
  QV_TRY(io.Text(p.ToolTip));
  // Versions 0 and 1 end before these two, so when such a block is read they keep the values p
  // already held.
  if (version >= 2) {
    QV_TRY(io.UInt32(p.TransColorDisabled));
    QV_TRY(io.Block(p.PicDisabled));
  }
  return {};
}

}  // namespace

ReadStatus ReadSuperBtnProperties(ByteView block, SuperBtnProperties& out) {
  if (block.empty()) {  // a missing block keeps every default
    out = SuperBtnProperties{};
    return {};
  }
  return ReadPropertyBlock(block, out, [](BlockIn& in, SuperBtnProperties& p) {
    int32_t version = 0;
    return Transfer(in, p, version);
  });
}

std::vector<uint8_t> WriteSuperBtnProperties(const SuperBtnProperties& props, int32_t version) {
  return WritePropertyBlock(props, [version](BlockOut& out, SuperBtnProperties& p) {
    // Transfer takes the version by non-const reference because reading fills it in, and the
    // captured value is const inside the lambda, hence the local copy.
    int32_t v = version;
    return Transfer(out, p, v);
  });
}

}  // namespace quorvane
