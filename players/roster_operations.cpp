// The roster operations: saving the list (every shown player read whole through one session,
// each checked against what the list shows), the backup before a game process's first write,
// and opening a roster onto the records that show its players.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>
#include <utility>

#include "players/game_block_reads.h"
#include "players/player_record.h"
#include "players/player_file_name.h"
#include "players/player_item_text.h"
#include "players/player_clipboard.h"
#include "players/player_operations.h"

namespace quorvane::players {
namespace {

// A record's two names: where its values say they lie, and their UTF-16LE units there.
struct NamesAt {
  GameAddress a_pointer = 0;
  GameAddress b_pointer = 0;
  ByteBuffer a;
  ByteBuffer b;
};

// The names of the record whose dwords are `values`, read through `pages`; a pointer that could
// not be read leads nowhere, and its name is empty.
NamesAt ReadNames(GamePageReader& pages, const std::vector<std::optional<std::uint32_t>>& values) {
  NamesAt names;
  names.a_pointer = values[kNameAElement].value_or(0xFFFFFFFFu);
  names.b_pointer = values[kNameBElement].value_or(0xFFFFFFFFu);
  names.a = pages.Read(names.a_pointer, kNameReadBytes);
  names.b = pages.Read(names.b_pointer, kNameReadBytes);
  return names;
}

// True when `units` (a name's UTF-16LE units as read) hold no character: unread, or a NUL
// first. The names the fill shows are empty exactly then, with no conversion to make.
bool NameUnitsEmpty(const ByteBuffer& units) { return units.size() < 2 || (units[0] == 0 && units[1] == 0); }

// The pasted elements as runs of adjacent elements, [first, end): the transfers a paste makes.
struct PastedRun {
  std::uint32_t first;
  std::uint32_t end;
};
const std::vector<PastedRun>& PastedRuns() {
  static const std::vector<PastedRun> runs = [] {
    std::vector<PastedRun> made;
    for (const std::uint8_t element : PastedElements()) {
      if (made.empty() || made.back().end != element) {
        made.push_back({element, element + 1u});
      } else {
        ++made.back().end;
      }
    }
    return made;
  }();
  return runs;
}

}  // namespace

Outcome PlayerOperations::ReadShownPlayers(RosterPlayerSink& sink) {
  if (state_.ShownRecords.empty()) return Outcome::Refused(RefusalReason::kNoPlayersListed);
  const std::unique_ptr<GameSession> session = game_.OpenSession();
  if (!TableStillListed(*session)) {
    RefillAsLastMade(*session);
    return Outcome::Refused(RefusalOfStaleList(*session));
  }
  if (!sink.Start(state_.ShownRecords.size())) return Outcome::Refused(RefusalReason::kRosterNotWritten);
  // Names are read through pages, each page once: the names of a table lie close together.
  GamePageReader pages(*session);
  RecordValuesReader table(*session, game_.PlayerTableBase(), game_.PlayerRecordSize());
  for (const std::uint32_t record : state_.ShownRecords) {
    const auto values = table.Values(record);
    const NamesAt names = ReadNames(pages, values);
    // The list check, from the record just read: the same name pointers and item text as the
    // fill saw, or the list no longer shows what the game holds.
    const ListedPlayer& listed = state_.Listed[record];
    if (names.a_pointer != listed.name_a_pointer || names.b_pointer != listed.name_b_pointer ||
        FormatPlayerItemText(record, session->NameText(names.a), session->NameText(names.b)) != listed.item_text) {
      RefillAsLastMade(*session);
      return Outcome::Refused(RefusalOfStaleList(*session));
    }
    std::optional<PlayerFileRecord> file = FileRecordOf(values, names.a, names.b);
    if (!file) return Outcome::Refused(RefusalReason::kValuesUnread);
    if (!sink.Add({record, std::move(*file)})) return Outcome::Refused(RefusalReason::kRosterNotWritten);
  }
  Outcome outcome;
  outcome.count = state_.ShownRecords.size();
  return outcome;
}

std::optional<RefusalReason> PlayerOperations::BackUpBeforeFirstWrite(GameSession& session) {
  const std::optional<game::GameProcess> game = session.Game();
  // A game that is not open takes no write either; nothing to keep.
  if (!game || game_.BackedUp(*game)) return std::nullopt;
  // The table as the game holds it now, record 0 up to the first without names, as a fill
  // reads it: the backup must give back what is there, whatever the list shows. Its length
  // first, for the file's first line; the names' pages are read then, once.
  GamePageReader pages(session);
  std::uint32_t length = 0;
  {
    RecordBlockReader pointers(session, pages, game_.PlayerTableBase(), game_.PlayerRecordSize());
    for (; length < kRosterMaxPlayers; ++length) {
      const auto a = static_cast<GameAddress>(pointers.ReadDword(length, kNameAElement).value_or(-1));
      const auto b = static_cast<GameAddress>(pointers.ReadDword(length, kNameBElement).value_or(-1));
      if (NameUnitsEmpty(pages.Read(a, kNameReadBytes)) && NameUnitsEmpty(pages.Read(b, kNameReadBytes))) break;
    }
  }
  const std::unique_ptr<PlayerGameAccess::BackupWriting> backup = game_.StartBackup(*game);
  if (!backup) return RefusalReason::kBackupNotWritten;
  RosterFileWriter writer(*backup);
  if (!writer.Start(length)) return RefusalReason::kBackupNotWritten;
  RecordValuesReader records(session, game_.PlayerTableBase(), game_.PlayerRecordSize());
  for (std::uint32_t record = 0; record < length; ++record) {
    const auto values = records.Values(record);
    const NamesAt names = ReadNames(pages, values);
    // A backup that guessed a value would give back something the game never held.
    std::optional<PlayerFileRecord> file = FileRecordOf(values, names.a, names.b);
    if (!file || !writer.Add({record, std::move(*file)})) return RefusalReason::kBackupNotWritten;
  }
  if (!writer.Finish() || !backup->Keep()) return RefusalReason::kBackupNotWritten;
  return std::nullopt;
}

Outcome PlayerOperations::OpenRoster(const std::vector<RosterPlayer>& roster, bool game_window_found) {
  RosterPlayerList source(roster);
  return OpenRoster(source, game_window_found);
}

Outcome PlayerOperations::OpenRoster(RosterPlayerSource& source, bool game_window_found) {
  if (!game_window_found) return Outcome::Refused(RefusalReason::kNoGame);
  const std::unique_ptr<GameSession> session = game_.OpenSession();
  if (!TableStillListed(*session)) {
    RefillAsLastMade(*session);
    return Outcome::Refused(RefusalOfStaleList(*session));
  }
  WriteEntry entry{WriteKind::kRoster, IdentityOf(*session), std::nullopt, {}, {}, {}};
  Outcome outcome;
  // Whether the game took each value that changes, in the order of entry.values.
  std::vector<bool> taken;
  // Each record's names and values are read in blocks, as the fill reads the table, and
  // every record is visited once (the roster's records ascend), so a block read before a
  // write into one of its records is never used for that record again.
  GamePageReader pages(*session);
  RecordValuesReader table(*session, game_.PlayerTableBase(), game_.PlayerRecordSize());
  std::vector<RosterPlayer> batch;
  std::vector<game::GameValue> places;
  std::vector<std::uint32_t> after;
  while (source.Next(batch)) {
    for (const RosterPlayer& player : batch) {
      // Past the listed table there is no player the tool knows to write onto.
      if (player.record >= state_.Listed.size()) {
        ++outcome.skipped;
        continue;
      }
      const auto values = table.Values(player.record);
      const NamesAt names = ReadNames(pages, values);
      if (Utf8FromUtf16Le(names.a) != player.player.name_a || Utf8FromUtf16Le(names.b) != player.player.name_b) {
        ++outcome.skipped;
        continue;
      }
      // A record whose values cannot be read first could not be given back: it is not written.
      constexpr auto kPasted = PastedElements();
      const bool readable = std::all_of(kPasted.begin(), kPasted.end(),
                                        [&](std::uint8_t element) { return values[element].has_value(); });
      if (!readable) {
        ++outcome.skipped;
        continue;
      }
      // The 148 values lie in three runs, each written in one transfer as a paste writes it,
      // but only a run that changes: a run that already holds the roster's values would be
      // written as it is. A record with no such run is left unwritten.
      const GameAddress address = RecordAddress(player.record);
      places.clear();
      after.clear();
      for (const PastedRun& run : PastedRuns()) {
        bool run_differs = false;
        for (std::uint32_t element = run.first; element < run.end; ++element) {
          run_differs = run_differs || *values[element] != static_cast<std::uint32_t>(player.player.values[element]);
        }
        if (!run_differs) continue;
        for (std::uint32_t element = run.first; element < run.end; ++element) {
          places.push_back({RecordElementAddress(address, element), 4});
          after.push_back(static_cast<std::uint32_t>(player.player.values[element]));
        }
      }
      if (places.empty()) {
        ++outcome.unchanged;
        continue;
      }
      if (entry.players.empty()) {
        if (const auto why = BackUpBeforeFirstWrite(*session)) return Outcome::Refused(*why);
      }
      // Only the values that change are kept to be taken back, so a roster that changes a few
      // values of each player costs the history little.
      const std::vector<bool> written = session->WriteValues(places, after);
      for (std::size_t i = 0; i < places.size(); ++i) {
        const std::uint32_t before = *values[(places[i].address - address) / 4];
        if (before == after[i]) continue;
        entry.values.push_back({places[i].address, 4, before, after[i]});
        taken.push_back(written[i]);
      }
      entry.players.push_back(
          {player.record, address,
           {names.a_pointer, names.b_pointer,
            FormatPlayerItemText(player.record, session->NameText(names.a), session->NameText(names.b))}});
      ++outcome.count;
    }
  }
  if (outcome.count == 0 && outcome.unchanged == 0) {
    Outcome refused = Outcome::Refused(RefusalReason::kNoPlayerMatched);
    refused.skipped = outcome.skipped;
    return refused;
  }
  if (!entry.players.empty()) {
    const Outcome writes = WriteOutcome(taken, std::string());
    if (writes.kind == OutcomeKind::kRefused) {
      Outcome refused = writes;
      refused.skipped = outcome.skipped;
      return refused;
    }
    if (writes.kind == OutcomeKind::kDoneInPart) {
      // As every write in part: the count is of the values refused; the players written move.
      outcome.kind = OutcomeKind::kDoneInPart;
      outcome.total = outcome.count;
      outcome.count = writes.count;
    }
    entry.after = entry.players.front();
    state_.History.Record(std::move(entry));
  }
  return outcome;
}

}  // namespace quorvane::players
