/*
 * Derives the hover colour from a fixed grey, not from the system.
 */
#include "ui/template/colour_lightening.h"

namespace quorvane {

uint32_t DefaultHoverBackColour() { return LightenColour(0x00F0F0F0u, kHoverLighten); }

}  // namespace quorvane
