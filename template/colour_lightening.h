// Lightening and darkening colours, and the image button's default background under the pointer.
#pragma once

#include <cstdint>

namespace quorvane {

// How much lighter than the button face an image button is under the pointer by default.
constexpr int32_t kHoverLighten = 32;

// `colour` with `amount` added to red, green and blue alike, limited so that no channel
// leaves 0..255 (the hue is kept). An amount outside -255..255 leaves it unchanged.
uint32_t LightenColour(uint32_t colour, int32_t amount);

// Stands for the system's button face lightened by kHoverLighten: an image button's default
// background under the pointer. It is resolved when the button paints, so a change of the
// system's colours shows; a property read gives the colour it stands for at that moment.
constexpr uint32_t kLightenedFaceColour = 0xFE000000u;

}  // namespace quorvane
