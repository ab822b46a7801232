/*
 * Builds the Tab order and steps through it. NextFocusUnit rebuilds the walk on each call, so a
 * change in what is focusable counts at once.
 */
#include "template/focus_order.h"

#include <algorithm>

namespace quorvane {

std::vector<size_t> FocusWalk(const std::vector<FocusCandidate>& units) {
  std::vector<const FocusCandidate*> list;
  for (auto it = units.rbegin(); it != units.rend(); ++it) {
    if (!it->focusable) continue;
    auto after = std::find_if(list.begin(), list.end(), [&](const FocusCandidate* e) { return e->key > it->key; });
    list.insert(after, &*it);
  }
  std::vector<size_t> walk;
  for (const auto* e : list) walk.push_back(e->position);
  return walk;
}

std::optional<size_t> NextFocusUnit(const std::vector<FocusCandidate>& units, std::optional<size_t> focused) {
  const std::vector<size_t> walk = FocusWalk(units);
  if (walk.empty()) return std::nullopt;
  if (!focused) return walk.front();
  auto here = std::find(walk.begin(), walk.end(), *focused);
  if (here != walk.end()) {
    ++here;
    // Past the last entry the walk starts over.
    return here == walk.end() ? walk.front() : *here;
  }
  // The focused unit is no longer in the walk: with walk 5, 3, 1 and focus on 4, this gives 3.
  for (size_t position : walk)
    if (position <= *focused) return position;
  return walk.front();
}

}  // namespace quorvane
