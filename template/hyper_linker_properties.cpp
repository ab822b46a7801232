/*
 * Stores and loads a hyperlink component's properties. A single Transfer gives the field order for
 * both directions, and the read side also accepts an empty block, which never reaches Transfer.
 */
#include "template/hyper_linker_properties.h"

namespace quorvane {
namespace {

template <typename IO>
ReadStatus Transfer(IO& io, HyperLinkerProperties& p, int32_t& version) {
  // Reading still needs this call: it moves past the version word and rejects one above 1.
  QV_TRY(io.Version(kHyperLinkerPropertiesVersion, version));
  QV_TRY(io.Int32(p.LinkKind));
  QV_TRY(io.UInt32(p.NormalColor));
  QV_TRY(io.UInt32(p.VisitedColor));
  QV_TRY(io.UInt32(p.HoverColor));
  QV_TRY(io.UInt32(p.BackColor));
  QV_TRY(io.Int32(p.Border));
  QV_TRY(io.Block(p.Font));
  QV_TRY(io.Text(p.Caption));
  QV_TRY(io.Text(p.EmailAddress));
  QV_TRY(io.Text(p.WebAddress));
  (void)version;  // both versions hold the same fields
  return {};
}

}  // namespace

ReadStatus ReadHyperLinkerProperties(ByteView block, HyperLinkerProperties& out) {
  // Without this case an empty block would fail at the version word.
  if (block.empty()) {  // a missing block keeps every default
    out = HyperLinkerProperties{};
    return {};
  }
  return ReadPropertyBlock(block, out, [](BlockIn& in, HyperLinkerProperties& p) {
    int32_t version = 0;
    return Transfer(in, p, version);
  });
}

std::vector<uint8_t> WriteHyperLinkerProperties(const HyperLinkerProperties& props, int32_t version) {
  return WritePropertyBlock(props, [version](BlockOut& out, HyperLinkerProperties& p) {
    // A fresh local is needed because Transfer takes the version by non-const reference.
    int32_t v = version;
    return Transfer(out, p, v);
  });
}

}  // namespace quorvane
