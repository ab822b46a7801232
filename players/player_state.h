// The program-wide state of the player operations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "players/player_clipboard.h"
#include "players/player_record.h"

namespace quorvane::players {

// What the last fill saw of one record: the two name pointers it read and the item text it
// built from the names. The list check compares a fresh read with this, never with the text
// read back from the list box, which a system code page other than GBK's may have altered.
struct ListedPlayer {
  GameAddress name_a_pointer = 0;
  GameAddress name_b_pointer = 0;
  std::string item_text;
};

struct PlayerState {
  // Player index of the selected item, read from its text at each selection and at the start
  // of every copy, paste and play-as. 0 at start; fills leave it alone.
  std::int32_t CurrentPlayerIndex = 0;
  // One entry per item of the last fill, in table order (entry n is record n), so its size
  // is the number of items that fill added. A find narrows the list box, never this.
  std::vector<ListedPlayer> Listed;
  // True while the list box shows a find's result rather than the whole table, so that a
  // refill keeps the view the user chose.
  bool ListShowsFind = false;
  // Survives fills, searches and re-attaches; only a copy changes it.
  PlayerClipboard Clipboard;
};

// The one instance, owned by the program.
extern PlayerState Players;

}  // namespace quorvane::players
