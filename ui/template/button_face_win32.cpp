/*
 * Derives the hover colour from the system's button-face colour at each call.
 */
#include <windows.h>

#include "ui/template/colour_lightening.h"

namespace quorvane {

uint32_t DefaultHoverBackColour() { return LightenColour(::GetSysColor(COLOR_BTNFACE), kHoverLighten); }

}  // namespace quorvane
