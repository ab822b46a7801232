/*
 * Prepares what is reported after an operation: per-value success flags become one outcome, and a
 * list item's text becomes a label with even spacing.
 */
#include "players/operation_outcome.h"

#include <algorithm>
#include <utility>

namespace quorvane::players {

Outcome WriteOutcome(const std::vector<bool>& taken, std::string player) {
  const auto refused = static_cast<std::size_t>(std::count(taken.begin(), taken.end(), false));
  // An empty `taken` also ends here, since 0 equals 0.
  if (refused == taken.size()) return Outcome::Refused(RefusalReason::kEveryValueRefused);
  Outcome outcome;
  if (refused > 0) {
    outcome.kind = OutcomeKind::kDoneInPart;
    outcome.count = refused;
  }
  outcome.player = std::move(player);
  return outcome;
}

std::string ShownPlayer(std::string_view item_text) {
  std::size_t digits = 0;
  while (digits < item_text.size() && item_text[digits] >= '0' && item_text[digits] <= '9') ++digits;
  // Text without a leading number and dot is returned unchanged, such as "Ann" or "12"; "12.
  // Ann" becomes "12. Ann".
  if (digits == 0 || digits >= item_text.size() || item_text[digits] != '.') return std::string(item_text);
  std::size_t names = digits + 1;
  while (names < item_text.size() && item_text[names] == ' ') ++names;
  std::string shown(item_text.substr(0, digits + 1));
  shown += ' ';
  shown += item_text.substr(names);
  return shown;
}

}  // namespace quorvane::players
