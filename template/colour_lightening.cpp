/*
 * Shifts a colour's three low bytes by one shared step, cut to what the tightest channel allows,
 * and keeps the top byte.
 */
#include "template/colour_lightening.h"

#include <algorithm>

namespace quorvane {

uint32_t LightenColour(uint32_t colour, int32_t amount) {
  if (amount < -255 || amount > 255) return colour;
  const int32_t channels[3] = {static_cast<int32_t>(colour & 0xFF), static_cast<int32_t>((colour >> 8) & 0xFF),
                               static_cast<int32_t>((colour >> 16) & 0xFF)};
  int32_t step = amount;
  // Amount 32 on channels 250, 100 and 0 shrinks to 5, giving 255, 105 and 5.
  for (int32_t c : channels) step = amount >= 0 ? std::min(step, 255 - c) : std::max(step, -c);
  uint32_t out = colour & 0xFF000000u;
  for (int i = 0; i < 3; ++i) out |= static_cast<uint32_t>(channels[i] + step) << (8 * i);
  return out;
}

}  // namespace quorvane
