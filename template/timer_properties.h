// The `Timer` component's own properties and their stored block (versions 0 and 1).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "bytes/byte_view.h"
#include "template/property_block.h"
#include "bytes/read_status.h"

namespace quorvane {

constexpr int32_t kTimerPropertiesVersion = 1;

struct TimerProperties {
  int32_t Interval = 0;  // milliseconds; 0 or less: the timer does not run

  auto Tie() const {
    return std::tie(Interval);
  }
  bool operator==(const TimerProperties& o) const { return Tie() == o.Tie(); }
};

// Reads a Timer block into `out` (defaults first). Fails on
// a version above 1 or a block that ends early; `out` must then not be used.
ReadStatus ReadTimerProperties(ByteView block, TimerProperties& out);

// Encodes a Timer block in `version` (the highest unless a test asks for an
// older one, whose missing fields are left out). Returns the caller's bytes.
std::vector<uint8_t> WriteTimerProperties(const TimerProperties& props,
                                           int32_t version = kTimerPropertiesVersion);

}  // namespace quorvane
