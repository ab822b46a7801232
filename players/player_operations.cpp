#include "players/player_operations.h"

#include <string>

#include "players/item_match.h"
#include "players/player_item_text.h"
#include "players/player_record.h"
#include "players/text_to_integer.h"

namespace quorvane::players {
namespace {

// Holds the list's repainting off for the lifetime of the object.
class RedrawHeld {
 public:
  explicit RedrawHeld(PlayerListBox& list) : list_(list) { list_.SetRedraw(false); }
  ~RedrawHeld() { list_.SetRedraw(true); }
  RedrawHeld(const RedrawHeld&) = delete;
  RedrawHeld& operator=(const RedrawHeld&) = delete;

 private:
  PlayerListBox& list_;
};

}  // namespace

void KeepMatchingItems(PlayerListBox& list, const std::vector<ListedPlayer>& listed,
                       std::string_view search_text) {
  // Taking items off the front of a list box one by one moves the whole list at every step;
  // rebuilding from the fill's own texts costs one pass, and cannot pick up a text the
  // list box altered.
  const RedrawHeld held(list);
  list.Clear();
  for (const ListedPlayer& player : listed) {
    if (ItemContainsText(player.item_text, search_text)) list.Append(player.item_text);
  }
}

std::string PlayerOperations::ReadName(GameAddress name_pointer) {
  return game_.NameText(game_.ReadBytes(name_pointer, kNameReadBytes));
}

PlayerOperations::RecordNames PlayerOperations::ReadRecordNames(GameAddress record) {
  // A failed pointer read gives -1, and the name read there fails in turn: the name is empty.
  RecordNames names;
  names.name_a_pointer =
      static_cast<GameAddress>(game_.ReadDword(RecordElementAddress(record, kNameAElement)).value_or(-1));
  names.name_b_pointer =
      static_cast<GameAddress>(game_.ReadDword(RecordElementAddress(record, kNameBElement)).value_or(-1));
  names.name_a = ReadName(names.name_a_pointer);
  names.name_b = ReadName(names.name_b_pointer);
  return names;
}

GameAddress PlayerOperations::RecordAddress(std::uint32_t index) {
  return PlayerRecordAddress(game_.PlayerTableBase(), game_.PlayerRecordSize(), index);
}

void PlayerOperations::FillPlayerList() {
  list_.Clear();
  state_.Listed.clear();
  state_.ListShowsFind = false;
  // Counted unsigned so that the count can never overflow into undefined behaviour; the
  // table ends long before, at the first unreadable record.
  for (std::uint32_t index = 0;; ++index) {
    RecordNames names = ReadRecordNames(RecordAddress(index));
    if (names.name_a.empty() && names.name_b.empty()) return;
    ListedPlayer listed{names.name_a_pointer, names.name_b_pointer,
                        FormatPlayerItemText(index, names.name_a, names.name_b)};
    list_.Append(listed.item_text);
    state_.Listed.push_back(std::move(listed));
  }
}

void PlayerOperations::PlayerIndexOfItem() {
  state_.CurrentPlayerIndex = TextToInteger(list_.ItemText(list_.CurrentSelection()));
}

std::optional<std::uint32_t> PlayerOperations::TakeSelectedPlayer() {
  // With no item selected the empty item text would read as record 0: a paste or a play-as
  // would then overwrite a player the user never chose.
  const std::int32_t selection = list_.CurrentSelection();
  if (selection < 0) return std::nullopt;
  // Only the leading digits of the item text are used, and digits survive any code page.
  state_.CurrentPlayerIndex = TextToInteger(list_.ItemText(selection));
  return static_cast<std::uint32_t>(state_.CurrentPlayerIndex);
}

bool PlayerOperations::RecordStillListed(std::uint32_t index) {
  if (index >= state_.Listed.size()) return false;
  const ListedPlayer& listed = state_.Listed[index];
  const RecordNames names = ReadRecordNames(RecordAddress(index));
  if (names.name_a.empty() && names.name_b.empty()) return false;
  // The pointers tell apart two records that carry the same names, as when the game shifts
  // its records by one and neighbours share a name.
  return names.name_a_pointer == listed.name_a_pointer && names.name_b_pointer == listed.name_b_pointer &&
         FormatPlayerItemText(index, names.name_a, names.name_b) == listed.item_text;
}

bool PlayerOperations::RefillIfStale(std::uint32_t index) {
  if (RecordStillListed(index)) return false;
  if (state_.ListShowsFind) {
    FindPlayers();
  } else {
    FillPlayerList();
  }
  return true;
}

void PlayerOperations::CopyPlayer() {
  const std::optional<std::uint32_t> index = TakeSelectedPlayer();
  if (!index || RefillIfStale(*index)) return;
  const GameAddress record = RecordAddress(*index);
  PlayerClipboard& clipboard = state_.Clipboard;
  clipboard.BeginCopy();
  for (std::uint32_t element = 0; element < kPlayerClipboardElements; ++element) {
    clipboard.StoreRead(element, game_.ReadDword(RecordElementAddress(record, element)));
  }
}

void PlayerOperations::PastePlayer(bool game_window_found) {
  const std::optional<std::uint32_t> index = TakeSelectedPlayer();
  // Pasting zeros from start-up or -1s from a failed read would wipe the target's data,
  // and without the game's window the process id may belong to another program.
  if (!index || !game_window_found || !state_.Clipboard.HoldsCompleteCopy()) return;
  if (RefillIfStale(*index)) return;
  const GameAddress record = RecordAddress(*index);
  const auto& values = state_.Clipboard.Values();
  for (const std::uint8_t element : PastedElements()) {
    game_.WriteDword(RecordElementAddress(record, element), values[element]);
  }
}

void PlayerOperations::PlayAsPlayer(bool game_window_found) {
  const std::optional<std::uint32_t> index = TakeSelectedPlayer();
  if (!index || !game_window_found) return;
  // Cut to 16 bits, record 65541 would name record 5: another player than the one chosen.
  if (*index > kHighestCareerPlayerIndex) return;
  if (RefillIfStale(*index)) return;
  const ByteBuffer low_word = {static_cast<std::uint8_t>(*index & 0xFF), static_cast<std::uint8_t>(*index >> 8)};
  game_.WriteBytes(game_.CareerPlayerSlot(), low_word);
}

void PlayerOperations::FindPlayers() {
  FillPlayerList();
  KeepMatchingItems(list_, state_.Listed, search_.Content());
  state_.ListShowsFind = true;
}

}  // namespace quorvane::players
