/*
 * Stores and loads a picture box's properties, the picture itself among them as raw bytes. Reader
 * and writer both run Transfer, so a field added there changes both.
 */
#include "template/pic_box_properties.h"

namespace quorvane {
namespace {

template <typename IO>
ReadStatus Transfer(IO& io, PicBoxProperties& p, int32_t& version) {
  QV_TRY(io.Version(kPicBoxPropertiesVersion, version));
  QV_TRY(io.Int32(p.Border));
  QV_TRY(io.UInt32(p.BackColor));
  QV_TRY(io.Int32(p.DisplayMode));
  QV_TRY(io.Int32(p.PlayAnimation));
  QV_TRY(io.Block(p.Picture));
  // A version 1 block ends after the picture, and writing version 1 leaves these two out.
  if (version >= 2) {
    QV_TRY(io.Text(p.DataSource));
    QV_TRY(io.Text(p.DataField));
  }
  return {};
}

}  // namespace

ReadStatus ReadPicBoxProperties(ByteView block, PicBoxProperties& out) {
  return ReadPropertyBlock(block, out, [](BlockIn& in, PicBoxProperties& p) {
    // Filled from the block by Transfer before it is tested.
    int32_t version = 0;
    return Transfer(in, p, version);
  });
}

std::vector<uint8_t> WritePicBoxProperties(const PicBoxProperties& props, int32_t version) {
  return WritePropertyBlock(props, [version](BlockOut& out, PicBoxProperties& p) {
    int32_t v = version;
    return Transfer(out, p, v);
  });
}

}  // namespace quorvane
