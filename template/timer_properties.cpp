/*
 * Reads and writes the block through one Transfer template that handles the version first and the
 * single Interval field second, so both directions share one layout.
 */
#include "template/timer_properties.h"

namespace quorvane {
namespace {

template <typename IO>
ReadStatus Transfer(IO& io, TimerProperties& p, int32_t& version) {
  QV_TRY(io.Version(kTimerPropertiesVersion, version));
  QV_TRY(io.Int32(p.Interval));
  (void)version;  // both versions hold the same field
  return {};
}

}  // namespace

ReadStatus ReadTimerProperties(ByteView block, TimerProperties& out) {
  return ReadPropertyBlock(block, out, [](BlockIn& in, TimerProperties& p) {
    // Transfer needs a place to put the version; nothing after the call uses it.
    int32_t version = 0;
    return Transfer(in, p, version);
  });
}

std::vector<uint8_t> WriteTimerProperties(const TimerProperties& props, int32_t version) {
  return WritePropertyBlock(props, [version](BlockOut& out, TimerProperties& p) {
    int32_t v = version;
    return Transfer(out, p, v);
  });
}

}  // namespace quorvane
