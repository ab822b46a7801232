// What the last fill saw of one record of the game's player table.
#pragma once

#include <string>

#include "players/player_record.h"

namespace quorvane::players {

// The two name pointers the fill read and the item text it built from the names. The list
// check compares a fresh read with this, never with the text read back from the list box,
// which a system code page other than GBK's may have altered.
struct ListedPlayer {
  GameAddress name_a_pointer = 0;
  GameAddress name_b_pointer = 0;
  std::string item_text;
};

}  // namespace quorvane::players
