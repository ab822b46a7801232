// Opening a roster file onto the game: the file is read and checked whole first, and then its
// players are written a few hundred at a time. A roster of up to kHeldPlayers players is kept
// as it is checked; a longer one is read a second time, so that a roster of any size is never
// held whole. Nobody may write the file meanwhile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "players/operation_outcome.h"
#include "players/player_operations.h"
#include "players/roster_file.h"
#include "players/roster_reader.h"
#include "program/whole_file.h"

namespace quorvane {

// Players of a roster kept as it is checked (about 700 bytes each); a longer one is read twice.
inline constexpr std::size_t kHeldPlayers = 4096;

// The checked file read a second time, as a source of the players to write.
class RosterFileSource final : public players::RosterPlayerSource {
 public:
  // Players at least in each batch but the last (a piece of the file may give more).
  static constexpr std::size_t kBatchPlayers = 256;

  // Reads `file` from its start.
  explicit RosterFileSource(HeldFileReader& file);

  bool Next(std::vector<players::RosterPlayer>& players) override;

  // True when the file could not be read to its end this time (error() gives the system's error,
  // or 0 when it read otherwise than before): the players after the batch handed out last were
  // not given.
  bool cut_short() const { return cut_short_; }
  DWORD error() const { return error_; }

 private:
  HeldFileReader& file_;
  players::RosterReader reader_;
  bool ended_ = false;
  bool cut_short_ = false;
  DWORD error_ = 0;
};

// What opening a roster file did.
struct RosterFileOpening {
  // Why and where the file was refused before anything was written; nothing when it was taken.
  std::optional<players::RosterRefusalAt> refusal;
  // The system's error when the file could not be read (refused as unreadable, or cut short).
  DWORD error = 0;
  // What writing its players did, when it was taken.
  players::Outcome outcome;
  // True when the second reading stopped before the file's end: only the players before that
  // were written (and are in the undo entry).
  bool cut_short = false;
};

// Opens the roster file `path` onto the game through `operations` (PlayerOperations::OpenRoster).
// `progress` hears how many of the file's players have been taken so far, of how many.
RosterFileOpening OpenRosterFromFile(const std::wstring& path, players::PlayerOperations& operations,
                                     bool game_window_found,
                                     const std::function<void(std::size_t, std::size_t)>& progress);

}  // namespace quorvane
