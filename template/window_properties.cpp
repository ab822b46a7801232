/*
 * Window properties pass through one Transfer template in both directions, so the order of its
 * calls is the stored layout. Fields of later versions sit in the middle of the block, ahead of
 * the pictures, music and closing texts, and are gated by the version handled first.
 */
#include "template/window_properties.h"

namespace quorvane {
namespace {

template <typename IO>
ReadStatus Transfer(IO& io, WindowProperties& p, int32_t& version) {
  QV_TRY(io.Version(kWindowPropertiesVersion, version));
  QV_TRY(io.Int32(p.Border));
  QV_TRY(io.Int32(p.BackPictureMode));
  QV_TRY(io.UInt32(p.BackColor));
  QV_TRY(io.Int32(p.MaxButton));
  QV_TRY(io.Int32(p.MinButton));
  QV_TRY(io.Int32(p.ControlBox));
  QV_TRY(io.Int32(p.StartPosition));
  QV_TRY(io.Int32(p.Movable));
  QV_TRY(io.Int32(p.MusicPlayCount));
  QV_TRY(io.Int32(p.EnterMovesFocus));
  QV_TRY(io.Int32(p.EscCloses));
  QV_TRY(io.Int32(p.F1OpensHelp));
  QV_TRY(io.Int32(p.HelpContext));
  // The gates keep the later fields aligned. In a version 2 block BackPicture comes straight after
  // ShowInTaskbar; reading DragAnywhere there would consume the first bytes of BackPicture.
  if (version >= 2) QV_TRY(io.Int32(p.ShowInTaskbar));
  if (version >= 3) {
    QV_TRY(io.Int32(p.DragAnywhere));
    QV_TRY(io.Int32(p.Shape));
  }
  if (version >= 4) QV_TRY(io.Int32(p.AlwaysOnTop));
  if (version >= 5) QV_TRY(io.Int32(p.KeepTitleActive));
  if (version >= 6) QV_TRY(io.Text(p.ClassName));
  QV_TRY(io.Block(p.BackPicture));
  QV_TRY(io.Block(p.Icon));
  QV_TRY(io.Block(p.BackMusic));
  QV_TRY(io.Text(p.Caption));
  QV_TRY(io.Text(p.HelpFile));
  return {};
}

}  // namespace

ReadStatus ReadWindowProperties(ByteView block, WindowProperties& out) {
  return ReadPropertyBlock(block, out, [](BlockIn& in, WindowProperties& p) {
    int32_t version = 0;
    return Transfer(in, p, version);
  });
}

std::vector<uint8_t> WriteWindowProperties(const WindowProperties& props, int32_t version) {
  return WritePropertyBlock(props, [version](BlockOut& out, WindowProperties& p) {
    int32_t v = version;
    return Transfer(out, p, v);
  });
}

}  // namespace quorvane
