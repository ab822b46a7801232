// The program-wide state of the player operations.
#pragma once

#include <cstdint>
#include <vector>

#include "players/player_clipboard.h"
#include "players/listed_player.h"
#include "players/write_history.h"

namespace quorvane::players {

struct PlayerState {
  // Player index of the selected item, read from its text at each selection and at the start
  // of every copy, paste and play-as. 0 at start; fills leave it alone.
  std::int32_t CurrentPlayerIndex = 0;
  // One entry per item of the last fill, in table order (entry n is record n), so its size
  // is the number of items that fill added. A find narrows the list box, never this.
  std::vector<ListedPlayer> Listed;
  // Where the last fill found the table: a write checks that the game's pointer chain still
  // leads there.
  GameAddress ListedTableBase = 0;
  // True when the last fill found there a table that is plainly not the player table and
  // listed nothing: nothing is written to it.
  bool ListedTableRefused = false;
  // The records the list box shows, in its order: every listed one after a fill, the
  // matches after a find.
  std::vector<std::uint32_t> ShownRecords;
  // True while the list box shows a find's result rather than the whole table, so that a
  // refill keeps the view the user chose.
  bool ListShowsFind = false;
  // Every paste and play-as of this run, for undo and redo.
  WriteHistory History;
  // Survives fills, searches and re-attaches; only a copy changes it.
  PlayerClipboard Clipboard;
};

// The one instance, owned by the program.
extern PlayerState Players;

}  // namespace quorvane::players
