/*
 * Turns a form's stored unit list into creation steps, window first.
 */
#include "template/creation_order.h"

namespace quorvane {

std::vector<CreationStep> CreationOrder(const std::vector<UnitId>& unit_ids) {
  std::vector<CreationStep> steps;
  if (unit_ids.empty()) return steps;
  steps.push_back({0, 0});
  int32_t control_id = kFirstControlId;
  // The empty check above keeps size() - 1 from wrapping; one unit gives k = 0 and no loop.
  for (size_t k = unit_ids.size() - 1; k >= 1; --k) {
    if (IsMenuItemUnit(unit_ids[k])) continue;
    steps.push_back({k, control_id});
    control_id += kControlIdStep;
  }
  return steps;
}

}  // namespace quorvane
