// The program-wide state of the player operations.
#pragma once

#include <cstdint>

#include "players/player_clipboard.h"

namespace quorvane::players {

struct PlayerState {
  // Player index of the selected item after a selection; after a fill, the number of items
  // added (it is the fill's running index). 0 at start.
  std::int32_t CurrentPlayerIndex = 0;
  // Survives fills, searches and re-attaches; only a copy changes it.
  PlayerClipboard Clipboard;
};

// The one instance, owned by the program.
extern PlayerState Players;

}  // namespace quorvane::players
