// The Tab key's walk through a form's components, ordered by FocusOrderKey.
// Which components may take the focus (live window visible and enabled, tab stop
// bit, a type that can be focused, not a menu item) is decided by the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

struct FocusCandidate {
  size_t position = 0;      // stored position in the UnitTable (1 for the first component)
  int32_t key = 0;          // FocusOrderKey
  bool focusable = false;   // may take the focus now
};

// The walk list: focusable units collected from the last stored to the first,
// each inserted after every entry whose key is smaller or equal, so equal keys
// end up in descending stored order. Returns stored positions.
std::vector<size_t> FocusWalk(const std::vector<FocusCandidate>& units);

// The stored position that Tab focuses next after `focused` (a stored position, or
// nullopt when no component has the focus); nullopt when nothing can be focused.
std::optional<size_t> NextFocusUnit(const std::vector<FocusCandidate>& units,
                                    std::optional<size_t> focused);

}  // namespace quorvane
