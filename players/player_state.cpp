/*
 * Gives the header's extern player state its single definition.
 */
#include "players/player_state.h"

namespace quorvane::players {

// Static storage, so it lasts until program exit.
PlayerState Players;

}  // namespace quorvane::players
