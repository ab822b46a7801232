// The order in which a form's units are created and the control identifiers they
// get: the window first, then the components from the last stored one down to
// unit 1 (menu items skipped), numbered 100, 110, 120, ...
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "template/unit_id.h"

namespace quorvane {

constexpr int32_t kFirstControlId = 100;
constexpr int32_t kControlIdStep = 10;

struct CreationStep {
  size_t unit_index = 0;   // position in the UnitTable
  int32_t control_id = 0;  // 0 for the window unit, which gets the menu instead
};

// The creation steps for a form whose UnitTable holds `unit_ids` in stored order.
// Empty when there are no units.
std::vector<CreationStep> CreationOrder(const std::vector<UnitId>& unit_ids);

}  // namespace quorvane
