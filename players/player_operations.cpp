#include "players/player_operations.h"

#include <memory>
#include <string>

#include "players/game_block_reads.h"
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

std::vector<std::uint32_t> KeepMatchingItems(PlayerListBox& list, const std::vector<ListedPlayer>& listed,
                                             std::string_view search_text) {
  // Taking items off the front of a list box one by one moves the whole list at every step;
  // rebuilding from the fill's own texts costs one pass, and cannot pick up a text the
  // list box altered.
  const RedrawHeld held(list);
  list.Clear();
  std::vector<std::uint32_t> kept;
  for (std::uint32_t record = 0; record < listed.size(); ++record) {
    if (!ItemContainsText(listed[record].item_text, search_text)) continue;
    list.Append(listed[record].item_text);
    kept.push_back(record);
  }
  return kept;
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
  // Each item added to a list that redraws updates its scroll bar and window at once; the
  // list is drawn once, when the fill ends.
  const RedrawHeld held(list_);
  list_.Clear();
  state_.Listed.clear();
  state_.ShownRecords.clear();
  state_.ListShowsFind = false;
  state_.ListedTableBase = game_.PlayerTableBase();
  // One opening of the game for the whole fill, closed when it ends; the table's leading
  // dwords in blocks of records and the names through pages. The items are those that a
  // read of every pointer and every name on its own gives (ReadRecordNames).
  const std::unique_ptr<GameReadSession> session = game_.OpenReadSession();
  GamePageReader pages(*session);
  RecordBlockReader table(*session, pages, state_.ListedTableBase, game_.PlayerRecordSize());
  // Counted unsigned so that the count can never overflow into undefined behaviour; the
  // table ends long before, at the first unreadable record.
  for (std::uint32_t index = 0;; ++index) {
    // A failed pointer read gives -1, and the name read there fails in turn: the name is empty.
    const auto name_a_pointer = static_cast<GameAddress>(table.ReadDword(index, kNameAElement).value_or(-1));
    const auto name_b_pointer = static_cast<GameAddress>(table.ReadDword(index, kNameBElement).value_or(-1));
    const std::string name_a = game_.NameText(pages.Read(name_a_pointer, kNameReadBytes));
    const std::string name_b = game_.NameText(pages.Read(name_b_pointer, kNameReadBytes));
    if (name_a.empty() && name_b.empty()) return;
    ListedPlayer listed{name_a_pointer, name_b_pointer, FormatPlayerItemText(index, name_a, name_b)};
    list_.Append(listed.item_text);
    state_.Listed.push_back(std::move(listed));
    state_.ShownRecords.push_back(index);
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

SeenPlayer PlayerOperations::SeeRecord(std::uint32_t index) {
  const GameAddress address = RecordAddress(index);
  const RecordNames names = ReadRecordNames(address);
  return {index, address,
          {names.name_a_pointer, names.name_b_pointer, FormatPlayerItemText(index, names.name_a, names.name_b)}};
}

SeenPlayer PlayerOperations::ListedRecord(std::uint32_t index) {
  return {index, RecordAddress(index), state_.Listed[index]};
}

bool PlayerOperations::StillShows(const SeenPlayer& player) {
  const SeenPlayer now = SeeRecord(player.record);
  // The pointers tell apart two records that carry the same names, as when the game shifts
  // its records by one and neighbours share a name; the text tells a name rewritten in place.
  return now.record_address == player.record_address &&
         now.listed.name_a_pointer == player.listed.name_a_pointer &&
         now.listed.name_b_pointer == player.listed.name_b_pointer && now.listed.item_text == player.listed.item_text;
}

bool PlayerOperations::TableStillListed() {
  // The attachment is renewed only at the timer's tick; a roster loaded since would leave
  // the list and every write on a table the game has given up.
  return game_.RenewPlayerTableBase() == state_.ListedTableBase;
}

bool PlayerOperations::RecordStillListed(std::uint32_t index) {
  // The fill lists no record without names, so a record whose names are gone is stale too.
  return index < state_.Listed.size() && StillShows(ListedRecord(index));
}

void PlayerOperations::RefillAsLastMade() {
  if (state_.ListShowsFind) {
    FindPlayers();
  } else {
    FillPlayerList();
  }
}

bool PlayerOperations::RefillIfStale(std::uint32_t index) {
  if (TableStillListed() && RecordStillListed(index)) return false;
  RefillAsLastMade();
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
  const SeenPlayer target = ListedRecord(*index);
  WriteEntry entry{WriteKind::kPaste, game_.Identity(), target, target, {}};
  const auto& values = state_.Clipboard.Values();
  // What the record holds first, so that the paste can be taken back; a value that cannot
  // be read means the record is not what the list shows.
  for (const std::uint8_t element : PastedElements()) {
    const GameAddress address = RecordElementAddress(target.record_address, element);
    const std::optional<std::int32_t> before = game_.ReadDword(address);
    if (!before) return;
    entry.values.push_back({address, 4, static_cast<std::uint32_t>(*before), static_cast<std::uint32_t>(values[element])});
  }
  bool wrote = false;
  for (const WrittenValue& value : entry.values) {
    if (game_.WriteDword(value.address, static_cast<std::int32_t>(value.after))) wrote = true;
  }
  // A paste the game refused whole changed nothing, and must not clear what could be redone.
  if (wrote) state_.History.Record(std::move(entry));
}

void PlayerOperations::PlayAsPlayer(bool game_window_found) {
  const std::optional<std::uint32_t> index = TakeSelectedPlayer();
  if (!index || !game_window_found) return;
  // Cut to 16 bits, record 65541 would name record 5: another player than the one chosen.
  if (*index > kHighestCareerPlayerIndex) return;
  if (RefillIfStale(*index)) return;
  const GameAddress slot = game_.CareerPlayerSlot();
  const std::optional<std::uint32_t> before = ReadValue(slot, 2);
  if (!before) return;
  // The slot names its player by number only. An undo must give the slot back to this
  // player, and the game may move its records before then.
  const SeenPlayer career_before = SeeRecord(*before);
  if (!WriteValue(slot, 2, *index)) return;
  state_.History.Record(
      {WriteKind::kPlayAs, game_.Identity(), career_before, ListedRecord(*index), {{slot, 2, *before, *index}}});
}

void PlayerOperations::FindPlayers() {
  FillPlayerList();
  state_.ShownRecords = KeepMatchingItems(list_, state_.Listed, search_.Content());
  state_.ListShowsFind = true;
}

}  // namespace quorvane::players
