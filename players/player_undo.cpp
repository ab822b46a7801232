// Taking back and applying again what paste and play-as wrote, with the same care as the
// writes themselves: the right game, the right player, and values the tool knows.
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "players/player_operations.h"

namespace quorvane::players {

namespace {

// Where each value of `entry` lies in the game, in the entry's order.
std::vector<game::GameValue> PlacesOf(const WriteEntry& entry) {
  std::vector<game::GameValue> places;
  for (const WrittenValue& value : entry.values) places.push_back({value.address, value.size});
  return places;
}

// True when every value now read holds its before (undo) or after (redo), or either (`either`).
bool AllHold(const std::vector<std::optional<std::uint32_t>>& now, const WriteEntry& entry, bool undo, bool either) {
  for (std::size_t i = 0; i < entry.values.size(); ++i) {
    const WrittenValue& value = entry.values[i];
    if (!now[i]) return false;
    const bool target = *now[i] == (undo ? value.before : value.after);
    const bool other = *now[i] == (undo ? value.after : value.before);
    if (!target && !(either && other)) return false;
  }
  return true;
}

}  // namespace

bool PlayerOperations::EntryStillApplies(GameSession& session, const WriteEntry& entry, bool undo) {
  if (!(game_.Identity() == entry.game)) return false;
  // The player this step hands the change to: for a play-as undo, the one the slot named
  // before, whom the old number may no longer name.
  if (!StillShows(session, undo ? entry.before : entry.after)) return false;
  // A value the game changed since is the game's own now; one still as it was before is a
  // write that was refused or cut short, and is taken back all the same.
  return AllHold(session.ReadValues(PlacesOf(entry)), entry, undo, true);
}

void PlayerOperations::SelectShownRecord(std::uint32_t record) {
  const auto shown = std::lower_bound(state_.ShownRecords.begin(), state_.ShownRecords.end(), record);
  if (shown == state_.ShownRecords.end() || *shown != record) return;
  list_.Select(static_cast<std::int32_t>(shown - state_.ShownRecords.begin()));
  state_.CurrentPlayerIndex = static_cast<std::int32_t>(record);
}

bool PlayerOperations::ApplyEntry(GameSession& session, const WriteEntry& entry, bool undo) {
  const std::vector<game::GameValue> places = PlacesOf(entry);
  std::vector<std::uint32_t> contents;
  for (const WrittenValue& value : entry.values) contents.push_back(undo ? value.before : value.after);
  // A refused write does not stop the others, as in a paste: what was written is read back.
  session.WriteValues(places, contents);
  // What the game holds now decides, not what the writes reported.
  return AllHold(session.ReadValues(places), entry, undo, false);
}

void PlayerOperations::StepHistory(bool undo) {
  std::optional<WriteEntry> entry = undo ? state_.History.TakeNewestToUndo() : state_.History.TakeNewestToRedo();
  if (!entry) return;
  const std::unique_ptr<GameSession> session = game_.OpenSession();
  if (!TableStillListed(*session) || !EntryStillApplies(*session, *entry, undo)) {
    RefillAsLastMade(*session);
    return;
  }
  if (!ApplyEntry(*session, *entry, undo)) {
    // Refused, or done in part: the game still holds (some of) the state the step started
    // from, so the entry stays the newest on its own side and the selection stays. Every
    // value now holds its before or its after, so the same key can finish the step later,
    // and a write made meanwhile cannot clear it away as it clears what could be redone.
    if (undo) {
      state_.History.ReturnToUndo(std::move(*entry));
    } else {
      state_.History.ReturnToRedo(std::move(*entry));
    }
    return;
  }
  SelectShownRecord((undo ? entry->before : entry->after).record);
  if (undo) {
    state_.History.Undone(std::move(*entry));
  } else {
    state_.History.Redone(std::move(*entry));
  }
}

void PlayerOperations::UndoLastWrite() { StepHistory(true); }

void PlayerOperations::RedoLastWrite() { StepHistory(false); }

}  // namespace quorvane::players
