/*
 * A single Transfer template fixes the stored order for reading and writing alike, and it is not
 * the order of the struct's members: Effect comes first and Caption last. An empty block is
 * answered before any parsing starts.
 */
#include "template/trans_label_properties.h"

namespace quorvane {
namespace {

template <typename IO>
ReadStatus Transfer(IO& io, TransLabelProperties& p, int32_t& version) {
  QV_TRY(io.Version(kTransLabelPropertiesVersion, version));
  QV_TRY(io.Int32(p.Effect));
  QV_TRY(io.UInt32(p.TextColor));
  QV_TRY(io.Int32(p.HAlign));
  QV_TRY(io.Int32(p.VAlign));  // VAlign before WordWrap
  QV_TRY(io.Int32(p.WordWrap));
  QV_TRY(io.Block(p.Font));
  QV_TRY(io.Text(p.Caption));
  (void)version;  // both versions hold the same fields
  return {};
}

}  // namespace

ReadStatus ReadTransLabelProperties(ByteView block, TransLabelProperties& out) {
  if (block.empty()) {  // a missing block keeps every default
    // Assigning a fresh struct also clears what the caller left in `out`, so a reused object
    // carries no old values over.
    out = TransLabelProperties{};
    return {};
  }
  return ReadPropertyBlock(block, out, [](BlockIn& in, TransLabelProperties& p) {
    int32_t version = 0;
    return Transfer(in, p, version);
  });
}

std::vector<uint8_t> WriteTransLabelProperties(const TransLabelProperties& props, int32_t version) {
  return WritePropertyBlock(props, [version](BlockOut& out, TransLabelProperties& p) {
    int32_t v = version;
    return Transfer(out, p, v);
  });
}

}  // namespace quorvane
