// Taking back and applying again what paste and play-as wrote, with the same care as the
// writes themselves: the right game, the right player, and values the tool knows.
#include <algorithm>

#include "players/player_item_text.h"
#include "players/player_operations.h"
#include "players/player_record.h"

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

bool PlayerOperations::EntryStillApplies(const WriteEntry& entry) {
  if (!(game_.Identity() == entry.game)) return false;
  if (RecordAddress(entry.record) != entry.record_address) return false;
  const RecordNames names = ReadRecordNames(entry.record_address);
  if (names.name_a_pointer != entry.listed.name_a_pointer || names.name_b_pointer != entry.listed.name_b_pointer ||
      FormatPlayerItemText(entry.record, names.name_a, names.name_b) != entry.listed.item_text) {
    return false;
  }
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

void PlayerOperations::ApplyEntry(const WriteEntry& entry, bool undo) {
  for (const WrittenValue& value : entry.values) WriteValue(value.address, value.size, undo ? value.before : value.after);
  // After play-as the player concerned is the one the slot now names.
  const std::uint32_t selected =
      entry.kind == WriteKind::kPlayAs ? (undo ? entry.values.front().before : entry.values.front().after) : entry.record;
  SelectShownRecord(selected);
}

void PlayerOperations::StepHistory(bool undo) {
  std::optional<WriteEntry> entry = undo ? state_.History.TakeNewestToUndo() : state_.History.TakeNewestToRedo();
  if (!entry) return;
  if (!EntryStillApplies(*entry)) {
    RefillAsLastMade();
    return;
  }
  ApplyEntry(*entry, undo);
  if (undo) {
    state_.History.Undone(std::move(*entry));
  } else {
    state_.History.Redone(std::move(*entry));
  }
}

void PlayerOperations::UndoLastWrite() { StepHistory(true); }

void PlayerOperations::RedoLastWrite() { StepHistory(false); }

}  // namespace quorvane::players
