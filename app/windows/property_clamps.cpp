/*
 * Limits coordinates to plus or minus kCoordinateLimit, and sizes to 0 up to that limit.
 */
#include <algorithm>

#include "app/windows/property_access.h"

namespace quorvane {

int32_t ClampPosition(int32_t value) { return std::clamp(value, -kCoordinateLimit, kCoordinateLimit); }

int32_t ClampSize(int32_t value) { return std::clamp(value, 0, kCoordinateLimit); }

}  // namespace quorvane
