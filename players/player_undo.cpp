// Taking back and applying again what paste and play-as wrote, with the same care as the
// writes themselves: the right game, the right player, and values the tool knows.
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "players/game_block_reads.h"
#include "players/player_item_text.h"
#include "players/player_operations.h"
#include "players/player_record.h"

namespace quorvane::players {

namespace {

using ReadBack = std::vector<std::optional<std::uint32_t>>;

// Where each value of `entry` lies in the game, in the entry's order.
std::vector<game::GameValue> PlacesOf(const WriteEntry& entry) {
  std::vector<game::GameValue> places;
  for (const WrittenValue& value : entry.values) places.push_back({value.address, value.size});
  return places;
}

// What each value of `entry` holds now, in the entry's order. A roster's values are many and
// scattered over the table, a few to a record: they are read through pages, each page once,
// with the results of reads of their own; the others, a few runs, as they lie.
ReadBack ReadEntryValues(GameSession& session, const WriteEntry& entry) {
  const bool dwords_only = std::all_of(entry.values.begin(), entry.values.end(),
                                       [](const WrittenValue& value) { return value.size == 4; });
  if (entry.kind != WriteKind::kRoster || !dwords_only) return session.ReadValues(PlacesOf(entry));
  GamePageReader pages(session);
  ReadBack values;
  values.reserve(entry.values.size());
  for (const WrittenValue& value : entry.values) {
    const std::optional<std::int32_t> dword = pages.ReadDword(value.address);
    values.push_back(dword ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*dword)) : std::nullopt);
  }
  return values;
}

// True when every value now read holds its before (undo) or after (redo), or either (`either`).
bool AllHold(const ReadBack& now, const WriteEntry& entry, bool undo, bool either) {
  for (std::size_t i = 0; i < entry.values.size(); ++i) {
    const WrittenValue& value = entry.values[i];
    if (!now[i]) return false;
    const bool target = *now[i] == (undo ? value.before : value.after);
    const bool other = *now[i] == (undo ? value.after : value.before);
    if (!target && !(either && other)) return false;
  }
  return true;
}

// True when some value now read holds what the write put there: part of it is in the game.
bool AnyHoldsAfter(const ReadBack& now, const WriteEntry& entry) {
  for (std::size_t i = 0; i < entry.values.size(); ++i) {
    if (now[i] && *now[i] == entry.values[i].after) return true;
  }
  return false;
}

}  // namespace

std::optional<RefusalReason> PlayerOperations::EntryRefusal(GameSession& session, const WriteEntry& entry, bool undo) {
  // The game is gone, or another process has its place.
  if (!session.Game() || !(IdentityOf(session) == entry.game)) return RefusalReason::kOtherGame;
  // The player this step hands the change to: for a play-as undo, the one the slot named
  // before, whom the old number may no longer name. A slot that named no listed player has
  // nobody to check; its value alone decides.
  const std::optional<SeenPlayer>& player = undo ? entry.before : std::optional<SeenPlayer>(entry.after);
  if (player && !StillShows(session, *player)) return RefusalReason::kListStale;
  if (!AllStillShow(session, entry.players)) return RefusalReason::kListStale;
  // A value the game changed since is the game's own now; one still as it was before is a
  // write that was refused or cut short, and is taken back all the same.
  if (!AllHold(ReadEntryValues(session, entry), entry, undo, true)) return RefusalReason::kChangedSince;
  return std::nullopt;
}

bool PlayerOperations::AllStillShow(GameSession& session, const std::vector<SeenPlayer>& players) {
  // As StillShows for each, but the name pointers read in blocks of records and the names
  // through pages, as the fill reads them: a roster's entry may hold every player of the table.
  GamePageReader pages(session);
  RecordBlockReader pointers(session, pages, game_.PlayerTableBase(), game_.PlayerRecordSize());
  for (const SeenPlayer& player : players) {
    if (RecordAddress(player.record) != player.record_address) return false;
    // A failed pointer read gives -1, and the name read there fails in turn: the name is empty.
    const auto name_a_pointer = static_cast<GameAddress>(pointers.ReadDword(player.record, kNameAElement).value_or(-1));
    const auto name_b_pointer = static_cast<GameAddress>(pointers.ReadDword(player.record, kNameBElement).value_or(-1));
    if (name_a_pointer != player.listed.name_a_pointer || name_b_pointer != player.listed.name_b_pointer) return false;
    const std::string item_text =
        FormatPlayerItemText(player.record, session.NameText(pages.Read(name_a_pointer, kNameReadBytes)),
                             session.NameText(pages.Read(name_b_pointer, kNameReadBytes)));
    if (item_text != player.listed.item_text) return false;
  }
  return true;
}

void PlayerOperations::SelectShownRecord(std::uint32_t record) {
  const auto shown = std::lower_bound(state_.ShownRecords.begin(), state_.ShownRecords.end(), record);
  if (shown == state_.ShownRecords.end() || *shown != record) return;
  list_.Select(static_cast<std::int32_t>(shown - state_.ShownRecords.begin()));
  state_.CurrentPlayerIndex = static_cast<std::int32_t>(record);
}

ReadBack PlayerOperations::ApplyEntry(GameSession& session, const WriteEntry& entry, bool undo) {
  const std::vector<game::GameValue> places = PlacesOf(entry);
  std::vector<std::uint32_t> contents;
  for (const WrittenValue& value : entry.values) contents.push_back(undo ? value.before : value.after);
  // A refused write does not stop the others, as in a paste: what was written is read back.
  session.WriteValues(places, contents);
  // What the game holds now decides, not what the writes reported.
  return ReadEntryValues(session, entry);
}

Outcome PlayerOperations::StepHistory(bool undo) {
  std::optional<WriteEntry> entry = undo ? state_.History.TakeNewestToUndo() : state_.History.TakeNewestToRedo();
  if (!entry) return Outcome::Refused(undo ? RefusalReason::kNothingToUndo : RefusalReason::kNothingToRedo);
  const std::unique_ptr<GameSession> session = game_.OpenSession();
  std::optional<RefusalReason> refusal;
  if (!TableStillListed(*session)) {
    refusal = RefusalOfStaleList(*session);
  } else {
    refusal = EntryRefusal(*session, *entry, undo);
  }
  if (refusal) {
    RefillAsLastMade(*session);
    return Outcome::Refused(*refusal);
  }
  // The entry was made in this very game, so its backup is there already; asked all the same,
  // so that no write into a game ever comes before one.
  if (const auto why = BackUpBeforeFirstWrite(*session)) {
    if (undo) {
      state_.History.ReturnToUndo(std::move(*entry));
    } else {
      state_.History.ReturnToRedo(std::move(*entry));
    }
    return Outcome::Refused(*why);
  }
  const ReadBack now = ApplyEntry(*session, *entry, undo);
  std::vector<bool> reached;
  for (std::size_t i = 0; i < entry->values.size(); ++i) {
    reached.push_back(now[i] && *now[i] == (undo ? entry->values[i].before : entry->values[i].after));
  }
  Outcome outcome = WriteOutcome(reached, ShownPlayer(entry->after.listed.item_text));
  outcome.stepped = entry->kind == WriteKind::kPaste    ? SteppedWrite::kPaste
                    : entry->kind == WriteKind::kPlayAs ? SteppedWrite::kPlayAs
                                                        : SteppedWrite::kRoster;
  if (entry->kind == WriteKind::kRoster) outcome.count = entry->players.size();
  if (outcome.kind != OutcomeKind::kDone) {
    // Refused, or done in part: the selection stays. Every value still holds its before or
    // its after, so the same key can finish the step once the game takes the writes. While
    // any of what the write put there is in the game, the entry is the newest to undo: on the
    // redo side a new write would clear it away, and what landed could never be taken back.
    if (undo || AnyHoldsAfter(now, *entry)) {
      state_.History.ReturnToUndo(std::move(*entry));
    } else {
      state_.History.ReturnToRedo(std::move(*entry));
    }
    return outcome;
  }
  const std::optional<SeenPlayer> changed = undo ? entry->before : std::optional<SeenPlayer>(entry->after);
  if (changed && entry->kind != WriteKind::kRoster) SelectShownRecord(changed->record);
  if (undo) {
    state_.History.Undone(std::move(*entry));
  } else {
    state_.History.Redone(std::move(*entry));
  }
  return outcome;
}

Outcome PlayerOperations::UndoLastWrite() { return StepHistory(true); }

Outcome PlayerOperations::RedoLastWrite() { return StepHistory(false); }

}  // namespace quorvane::players
