#include "players/player_operations.h"

#include <string>

#include "players/item_match.h"
#include "players/player_item_text.h"
#include "players/player_record.h"
#include "players/text_to_integer.h"

namespace quorvane::players {

void KeepMatchingItems(PlayerListBox& list, std::int32_t count, std::string_view search_text) {
  for (std::int32_t pass = 0; pass < count; ++pass) {
    const std::string text = list.ItemText(0);
    if (ItemContainsText(text, search_text)) list.Append(text);
    list.Remove(0);
  }
}

std::string PlayerOperations::ReadName(GameAddress record, std::uint32_t element) {
  // A failed address read gives -1, and the name read there fails in turn: the name is empty.
  const auto address = static_cast<GameAddress>(
      game_.ReadDword(RecordElementAddress(record, element)).value_or(-1));
  return game_.NameText(game_.ReadBytes(address, kNameReadBytes));
}

void PlayerOperations::FillPlayerList() {
  list_.Clear();
  const GameAddress table_base = game_.PlayerTableBase();
  // Counted unsigned so that the count can never overflow into undefined behaviour; the
  // table ends long before, at the first unreadable record.
  for (std::uint32_t index = 0;; ++index) {
    state_.CurrentPlayerIndex = static_cast<std::int32_t>(index);
    const GameAddress record = PlayerRecordAddress(table_base, game_.PlayerRecordSize(), index);
    const std::string name_a = ReadName(record, kNameAElement);
    const std::string name_b = ReadName(record, kNameBElement);
    if (name_a.empty() && name_b.empty()) return;
    list_.Append(FormatPlayerItemText(index, name_a, name_b));
  }
}

void PlayerOperations::PlayerIndexOfItem() {
  state_.CurrentPlayerIndex = TextToInteger(list_.ItemText(list_.CurrentSelection()));
}

GameAddress PlayerOperations::SelectedRecordAddress() {
  return PlayerRecordAddress(game_.PlayerTableBase(), game_.PlayerRecordSize(),
                             static_cast<std::uint32_t>(state_.CurrentPlayerIndex));
}

bool PlayerOperations::TakeSelectedPlayer() {
  // With no item selected the empty item text would read as record 0: a paste or a play-as
  // would then overwrite a player the user never chose.
  if (list_.CurrentSelection() < 0) return false;
  PlayerIndexOfItem();
  return true;
}

bool PlayerOperations::SelectedItemShows(GameAddress record) {
  const std::string name_a = ReadName(record, kNameAElement);
  const std::string name_b = ReadName(record, kNameBElement);
  if (name_a.empty() && name_b.empty()) return false;
  const auto index = static_cast<std::uint32_t>(state_.CurrentPlayerIndex);
  return FormatPlayerItemText(index, name_a, name_b) == list_.ItemText(list_.CurrentSelection());
}

bool PlayerOperations::RefilledBecauseStale(GameAddress record) {
  if (SelectedItemShows(record)) return false;
  FillPlayerList();
  return true;
}

void PlayerOperations::CopyPlayer() {
  if (!TakeSelectedPlayer()) return;
  const GameAddress record = SelectedRecordAddress();
  if (RefilledBecauseStale(record)) return;
  PlayerClipboard& clipboard = state_.Clipboard;
  clipboard.BeginCopy();
  for (std::uint32_t element = 0; element < kPlayerClipboardElements; ++element) {
    clipboard.StoreRead(element, game_.ReadDword(RecordElementAddress(record, element)));
  }
}

void PlayerOperations::PastePlayer(bool game_window_found) {
  if (!TakeSelectedPlayer()) return;
  // Pasting zeros from start-up or -1s from a failed read would wipe the target's data,
  // and without the game's window the process id may belong to another program.
  if (!game_window_found || !state_.Clipboard.HoldsCompleteCopy()) return;
  const GameAddress record = SelectedRecordAddress();
  if (RefilledBecauseStale(record)) return;
  const auto& values = state_.Clipboard.Values();
  for (const std::uint8_t element : PastedElements()) {
    game_.WriteDword(RecordElementAddress(record, element), values[element]);
  }
}

void PlayerOperations::PlayAsPlayer(bool game_window_found) {
  if (!TakeSelectedPlayer()) return;
  if (!game_window_found) return;
  if (RefilledBecauseStale(SelectedRecordAddress())) return;
  const auto index = static_cast<std::uint32_t>(state_.CurrentPlayerIndex);
  const ByteBuffer low_word = {static_cast<std::uint8_t>(index & 0xFF),
                               static_cast<std::uint8_t>((index >> 8) & 0xFF)};
  game_.WriteBytes(game_.CareerPlayerSlot(), low_word);
}

void PlayerOperations::FindPlayers() {
  FillPlayerList();
  const std::int32_t count = state_.CurrentPlayerIndex;
  const std::string search_text = search_.Content();
  KeepMatchingItems(list_, count, search_text);
}

}  // namespace quorvane::players
