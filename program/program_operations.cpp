#include "program/program_operations.h"

#include "players/player_state.h"
#include "program/game_link_access.h"
#include "program/main_window_controls.h"

namespace quorvane {

players::PlayerOperations ProgramPlayerOperations() {
  static GameLinkAccess game;
  return players::PlayerOperations(players::Players, MainPlayerList(), MainSearchBox(), game);
}

}  // namespace quorvane
