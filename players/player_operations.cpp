#include "players/player_operations.h"

#include <algorithm>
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

GameAddress PlayerOperations::RecordAddress(std::uint32_t index) {
  return PlayerRecordAddress(game_.PlayerTableBase(), game_.PlayerRecordSize(), index);
}

void PlayerOperations::ReadPlayerTable(GameSession& session) {
  state_.Listed.clear();
  state_.ShownRecords.clear();
  state_.ListShowsFind = false;
  // Where the chain leads now, not where the timer's last tick found it: the game may have
  // loaded another roster since.
  state_.ListedTableBase = game_.RenewPlayerTableBase(session);
  state_.ListedTableRefused = !PlayerTableRecognised(session, state_.ListedTableBase);
  if (state_.ListedTableRefused) return;
  // The table's leading dwords in blocks of records and the names through pages. The items
  // are those that a read of every pointer and every name on its own gives (SeeRecord).
  GamePageReader pages(session);
  RecordBlockReader table(session, pages, state_.ListedTableBase, game_.PlayerRecordSize());
  // Counted unsigned so that the count can never overflow into undefined behaviour; the
  // table ends long before, at the first unreadable record.
  for (std::uint32_t index = 0;; ++index) {
    // A failed pointer read gives -1, and the name read there fails in turn: the name is empty.
    const auto name_a_pointer = static_cast<GameAddress>(table.ReadDword(index, kNameAElement).value_or(-1));
    const auto name_b_pointer = static_cast<GameAddress>(table.ReadDword(index, kNameBElement).value_or(-1));
    const std::string name_a = session.NameText(pages.Read(name_a_pointer, kNameReadBytes));
    const std::string name_b = session.NameText(pages.Read(name_b_pointer, kNameReadBytes));
    if (name_a.empty() && name_b.empty()) return;
    state_.Listed.push_back({name_a_pointer, name_b_pointer, FormatPlayerItemText(index, name_a, name_b)});
  }
}

Outcome PlayerOperations::ShowPlayerTable(GameSession& session, bool find) {
  if (find) {
    ReadPlayerTable(session);
    // Rebuilt once from the texts just read; KeepMatchingItems holds the repainting off.
    state_.ShownRecords = KeepMatchingItems(list_, state_.Listed, search_.Content());
    state_.ListShowsFind = true;
  } else {
    // Each item added to a list that redraws updates its scroll bar and window at once; the
    // list is drawn once, when the fill ends.
    const RedrawHeld held(list_);
    list_.Clear();
    ReadPlayerTable(session);
    for (std::uint32_t record = 0; record < state_.Listed.size(); ++record) {
      list_.Append(state_.Listed[record].item_text);
      state_.ShownRecords.push_back(record);
    }
  }
  if (!session.Game()) return Outcome::Refused(RefusalReason::kGameNotOpened);
  if (state_.ListedTableRefused) return Outcome::Refused(RefusalReason::kTableNotRecognised);
  Outcome outcome;
  outcome.count = find ? state_.ShownRecords.size() : state_.Listed.size();
  outcome.total = state_.Listed.size();
  return outcome;
}

Outcome PlayerOperations::FillPlayerList() { return ShowPlayerTable(*game_.OpenSession(), false); }

Outcome PlayerOperations::FindPlayers() { return ShowPlayerTable(*game_.OpenSession(), true); }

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

SeenPlayer PlayerOperations::SeeRecord(GameSession& session, std::uint32_t index, NameUnits* units) {
  const GameAddress address = RecordAddress(index);
  // A failed pointer read gives -1, and the name read there fails in turn: the name is empty.
  const auto pointers = session.ReadValues(
      {{RecordElementAddress(address, kNameAElement), 4}, {RecordElementAddress(address, kNameBElement), 4}});
  const GameAddress name_a_pointer = pointers[0].value_or(0xFFFFFFFFu);
  const GameAddress name_b_pointer = pointers[1].value_or(0xFFFFFFFFu);
  NameUnits read{session.ReadBytes(name_a_pointer, kNameReadBytes), session.ReadBytes(name_b_pointer, kNameReadBytes)};
  const std::string item_text = FormatPlayerItemText(index, session.NameText(read.a), session.NameText(read.b));
  if (units != nullptr) *units = std::move(read);
  return {index, address, {name_a_pointer, name_b_pointer, item_text}};
}

GameIdentity PlayerOperations::IdentityOf(GameSession& session) {
  return {session.Game().value_or(game::GameProcess{}), game_.PlayerTableBase()};
}

SeenPlayer PlayerOperations::ListedRecord(std::uint32_t index) {
  return {index, RecordAddress(index), state_.Listed[index]};
}

bool PlayerOperations::StillShows(GameSession& session, const SeenPlayer& player) {
  const SeenPlayer now = SeeRecord(session, player.record);
  // The pointers tell apart two records that carry the same names, as when the game shifts
  // its records by one and neighbours share a name; the text tells a name rewritten in place.
  return now.record_address == player.record_address &&
         now.listed.name_a_pointer == player.listed.name_a_pointer &&
         now.listed.name_b_pointer == player.listed.name_b_pointer && now.listed.item_text == player.listed.item_text;
}

bool PlayerOperations::TableStillListed(GameSession& session) {
  // The attachment is renewed only at the timer's tick; a roster loaded since would leave
  // the list and every write on a table the game has given up.
  // A table that has turned into something other than the player table since the fill is
  // refused as the fill would refuse it.
  return game_.RenewPlayerTableBase(session) == state_.ListedTableBase && !state_.ListedTableRefused &&
         PlayerTableRecognised(session, state_.ListedTableBase);
}

bool PlayerOperations::RecordStillListed(GameSession& session, std::uint32_t index) {
  // The fill lists no record without names, so a record whose names are gone is stale too.
  return index < state_.Listed.size() && StillShows(session, ListedRecord(index));
}

void PlayerOperations::RefillAsLastMade(GameSession& session) { ShowPlayerTable(session, state_.ListShowsFind); }

RefusalReason PlayerOperations::RefusalOfStaleList(GameSession& session) const {
  if (!session.Game()) return RefusalReason::kGameNotOpened;
  if (state_.ListedTableRefused) return RefusalReason::kTableNotRecognised;
  return RefusalReason::kListStale;
}

std::optional<RefusalReason> PlayerOperations::RefillIfStale(GameSession& session, std::uint32_t index) {
  if (TableStillListed(session) && RecordStillListed(session, index)) return std::nullopt;
  RefillAsLastMade(session);
  return RefusalOfStaleList(session);
}

Outcome PlayerOperations::CopyPlayer() {
  const std::optional<std::uint32_t> index = TakeSelectedPlayer();
  if (!index) return Outcome::Refused(RefusalReason::kNoPlayerSelected);
  const std::unique_ptr<GameSession> session = game_.OpenSession();
  if (const auto stale = RefillIfStale(*session, *index)) return Outcome::Refused(*stale);
  const auto values = ReadRecordValues(*session, *index);
  PlayerClipboard& clipboard = state_.Clipboard;
  clipboard.BeginCopy();
  clipboard.SetPlayer(ShownPlayer(state_.Listed[*index].item_text));
  for (std::uint32_t element = 0; element < kPlayerClipboardElements; ++element) {
    const std::optional<std::uint32_t>& value = values[element];
    clipboard.StoreRead(element, value ? std::optional<std::int32_t>(static_cast<std::int32_t>(*value)) : std::nullopt);
  }
  if (!clipboard.HoldsCompleteCopy()) return Outcome::Refused(RefusalReason::kValuesUnread);
  Outcome outcome;
  outcome.player = clipboard.Player();
  return outcome;
}

std::vector<std::optional<std::uint32_t>> PlayerOperations::ReadRecordValues(GameSession& session, std::uint32_t index) {
  const GameAddress record = RecordAddress(index);
  std::vector<game::GameValue> elements;
  for (std::uint32_t element = 0; element < kPlayerClipboardElements; ++element) {
    elements.push_back({RecordElementAddress(record, element), 4});
  }
  return session.ReadValues(elements);
}

Outcome PlayerOperations::PastePlayer(bool game_window_found) {
  const std::optional<std::uint32_t> index = TakeSelectedPlayer();
  if (!index) return Outcome::Refused(RefusalReason::kNoPlayerSelected);
  // Without the game's window the process id may belong to another program.
  if (!game_window_found) return Outcome::Refused(RefusalReason::kNoGame);
  // Pasting zeros from start-up or -1s from a failed read would wipe the target's data.
  if (!state_.Clipboard.HoldsCompleteCopy()) return Outcome::Refused(RefusalReason::kNothingCopied);
  Outcome outcome = PasteOnto(*index, state_.Clipboard.Values());
  if (outcome.kind != OutcomeKind::kRefused) outcome.source = state_.Clipboard.Player();
  return outcome;
}

Outcome PlayerOperations::PasteValues(const std::array<std::int32_t, kPlayerClipboardElements>& values,
                                      bool game_window_found) {
  const std::optional<std::uint32_t> index = TakeSelectedPlayer();
  if (!index) return Outcome::Refused(RefusalReason::kNoPlayerSelected);
  if (!game_window_found) return Outcome::Refused(RefusalReason::kNoGame);
  return PasteOnto(*index, values);
}

Outcome PlayerOperations::PasteOnto(std::uint32_t index, const std::array<std::int32_t, kPlayerClipboardElements>& values) {
  const std::unique_ptr<GameSession> session = game_.OpenSession();
  if (const auto stale = RefillIfStale(*session, index)) return Outcome::Refused(*stale);
  const SeenPlayer target = ListedRecord(index);
  std::vector<game::GameValue> pasted;
  std::vector<std::uint32_t> after;
  for (const std::uint8_t element : PastedElements()) {
    pasted.push_back({RecordElementAddress(target.record_address, element), 4});
    after.push_back(static_cast<std::uint32_t>(values[element]));
  }
  // What the record holds first, so that the paste can be taken back; a value that cannot
  // be read means the record is not what the list shows.
  const auto before = session->ReadValues(pasted);
  WriteEntry entry{WriteKind::kPaste, IdentityOf(*session), target, target, {}, {}};
  for (std::size_t i = 0; i < pasted.size(); ++i) {
    if (!before[i]) return Outcome::Refused(RefusalReason::kBeforeImageUnread);
    entry.values.push_back({pasted[i].address, 4, *before[i], after[i]});
  }
  if (const auto why = BackUpBeforeFirstWrite(*session)) return Outcome::Refused(*why);
  // A refused write does not stop the others.
  const std::vector<bool> written = session->WriteValues(pasted, after);
  const Outcome outcome = WriteOutcome(written, ShownPlayer(target.listed.item_text));
  // A paste the game refused whole changed nothing, and must not clear what could be redone.
  if (outcome.kind != OutcomeKind::kRefused) state_.History.Record(std::move(entry));
  return outcome;
}

Outcome PlayerOperations::PlayAsPlayer(bool game_window_found) {
  const std::optional<std::uint32_t> index = TakeSelectedPlayer();
  if (!index) return Outcome::Refused(RefusalReason::kNoPlayerSelected);
  if (!game_window_found) return Outcome::Refused(RefusalReason::kNoGame);
  // Cut to 16 bits, record 65541 would name record 5: another player than the one chosen.
  if (*index > kHighestCareerPlayerIndex) return Outcome::Refused(RefusalReason::kBeyondCareerSlot);
  const std::unique_ptr<GameSession> session = game_.OpenSession();
  if (const auto stale = RefillIfStale(*session, *index)) return Outcome::Refused(*stale);
  const game::GameValue slot{game_.CareerPlayerSlot(), 2};
  const std::optional<std::uint32_t> before = session->ReadValue(slot);
  if (!before) return Outcome::Refused(RefusalReason::kBeforeImageUnread);
  // The slot names its player by number only. An undo must give the slot back to this
  // player, and the game may move its records before then. A number past the listed records
  // names no player the tool knows: what lies there is not a record to check.
  std::optional<SeenPlayer> career_before;
  if (*before < state_.Listed.size()) career_before = SeeRecord(*session, *before);
  const SeenPlayer chosen = ListedRecord(*index);
  if (const auto why = BackUpBeforeFirstWrite(*session)) return Outcome::Refused(*why);
  const Outcome outcome = WriteOutcome({session->WriteValue(slot, *index)}, ShownPlayer(chosen.listed.item_text));
  if (outcome.kind == OutcomeKind::kRefused) return outcome;
  state_.History.Record({WriteKind::kPlayAs, IdentityOf(*session), career_before, chosen,
                         {{slot.address, slot.size, *before, *index}},
                         {}});
  return outcome;
}

}  // namespace quorvane::players
