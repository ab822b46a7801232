// Taking back and applying again what paste and play-as wrote, with the same care as the
// writes themselves: the right game, the right player, and values the tool knows.
#include <algorithm>

#include "players/player_operations.h"

namespace quorvane::players {

std::optional<std::uint32_t> PlayerOperations::ReadValue(GameAddress address, std::uint32_t size) {
  if (size == 4) {
    const std::optional<std::int32_t> dword = game_.ReadDword(address);
    if (!dword) return std::nullopt;
    return static_cast<std::uint32_t>(*dword);
  }
  const ByteBuffer bytes = game_.ReadBytes(address, size);
  if (bytes.size() != size) return std::nullopt;
  std::uint32_t value = 0;
  for (std::uint32_t i = size; i-- > 0;) value = value << 8 | bytes[i];
  return value;
}

bool PlayerOperations::WriteValue(GameAddress address, std::uint32_t size, std::uint32_t value) {
  if (size == 4) return game_.WriteDword(address, static_cast<std::int32_t>(value));
  ByteBuffer bytes;
  for (std::uint32_t i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  return game_.WriteBytes(address, bytes);
}

bool PlayerOperations::EntryStillApplies(const WriteEntry& entry, bool undo) {
  if (!(game_.Identity() == entry.game)) return false;
  // The player this step hands the change to: for a play-as undo, the one the slot named
  // before, whom the old number may no longer name.
  if (!StillShows(undo ? entry.before : entry.after)) return false;
  // A value the game changed since is the game's own now; one still as it was before is a
  // write that was refused or cut short, and is taken back all the same.
  return std::all_of(entry.values.begin(), entry.values.end(), [this](const WrittenValue& value) {
    const std::optional<std::uint32_t> now = ReadValue(value.address, value.size);
    return now && (*now == value.before || *now == value.after);
  });
}

void PlayerOperations::SelectShownRecord(std::uint32_t record) {
  const auto shown = std::lower_bound(state_.ShownRecords.begin(), state_.ShownRecords.end(), record);
  if (shown == state_.ShownRecords.end() || *shown != record) return;
  list_.Select(static_cast<std::int32_t>(shown - state_.ShownRecords.begin()));
  state_.CurrentPlayerIndex = static_cast<std::int32_t>(record);
}

bool PlayerOperations::ApplyEntry(const WriteEntry& entry, bool undo) {
  // A refused write does not stop the others, as in a paste: what was written is read back.
  for (const WrittenValue& value : entry.values) WriteValue(value.address, value.size, undo ? value.before : value.after);
  // What the game holds now decides, not what the writes reported.
  return std::all_of(entry.values.begin(), entry.values.end(), [this, undo](const WrittenValue& value) {
    const std::optional<std::uint32_t> now = ReadValue(value.address, value.size);
    return now && *now == (undo ? value.before : value.after);
  });
}

void PlayerOperations::StepHistory(bool undo) {
  std::optional<WriteEntry> entry = undo ? state_.History.TakeNewestToUndo() : state_.History.TakeNewestToRedo();
  if (!entry) return;
  if (!TableStillListed() || !EntryStillApplies(*entry, undo)) {
    RefillAsLastMade();
    return;
  }
  if (!ApplyEntry(*entry, undo)) {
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
