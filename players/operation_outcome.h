// What a player operation did, as a value: done, done in part (and how much the game
// refused), or refused and why. The operations return it and show nothing; the program turns
// it into the words of its status line, and host tests check it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::players {

enum class OutcomeKind : std::uint8_t {
  kDone,        // everything the operation set out to do
  kDoneInPart,  // a write the game took in part: `count` values refused
  kRefused,     // nothing written (or, for copy and save, nothing taken): `reason` says why
};

// Why an operation did nothing. One reason for each way an operation can end without doing
// what it was asked.
enum class RefusalReason : std::uint8_t {
  kNone,
  kNoGame,              // the last attach found no game window
  kGameNotOpened,       // the game's process could not be opened
  kNoPlayerSelected,    // no item of the list is selected
  kNothingCopied,       // paste: no complete copy to write
  kListStale,           // the game changed its table under the list, which has been refilled
  kTableNotRecognised,  // the table is plainly not the player table: nothing is listed or written
  kBeyondCareerSlot,    // play-as: a record number the 16-bit career slot cannot hold
  kValuesUnread,        // copy, save: a value of the record could not be read
  kBeforeImageUnread,   // paste, play-as: what the values held could not be read first
  kEveryValueRefused,   // the game refused every value written
  kNothingToUndo,
  kNothingToRedo,
  kOtherGame,           // undo, redo: the game is gone or is another process
  kChangedSince,        // undo, redo: the game changed a written value since
  kNoPlayersListed,     // saving the list: the list shows no player
  kNoPlayerMatched,     // opening a roster: no record shows a player of the file
  kBackupNotWritten,    // the backup before a game process's first write could not be made
  kRosterNotWritten,    // saving the list: the roster file could not be written
};

// What an undo or a redo took back or applied again.
enum class SteppedWrite : std::uint8_t { kNone, kPaste, kPlayAs, kRoster };

struct Outcome {
  OutcomeKind kind = OutcomeKind::kDone;
  RefusalReason reason = RefusalReason::kNone;
  // The player acted on (GBK, as the list shows him without the spaces that line the names
  // up); for play-as the one chosen, for an undo or a redo the one whose record or slot changed.
  std::string player;
  // Paste: the player whose copy was written.
  std::string source;
  // Fill: players listed; find: players found; saving the list: players read; opening a
  // roster: players written; a write in part: values the game refused.
  std::size_t count = 0;
  // Find: players listed in all; opening a roster in part: the players written.
  std::size_t total = 0;
  // Opening a roster: players written in `count`; players whose record shows someone else or
  // lies past the table, and players whose record already held the file's values.
  std::size_t skipped = 0;
  std::size_t unchanged = 0;
  SteppedWrite stepped = SteppedWrite::kNone;

  bool Done() const { return kind == OutcomeKind::kDone; }
  static Outcome Refused(RefusalReason why) {
    Outcome outcome;
    outcome.kind = OutcomeKind::kRefused;
    outcome.reason = why;
    return outcome;
  }
};

// The outcome of writes onto `player` of which `taken` says, value by value, what the game
// took: done, done in part with the count it refused, or refused when it took none.
Outcome WriteOutcome(const std::vector<bool>& taken, std::string player);

// An item's text without the spaces that line the names up: "7.   Bob Baker" gives
// "7. Bob Baker".
std::string ShownPlayer(std::string_view item_text);

}  // namespace quorvane::players
