/*
 * Joins the player operations to the program-wide player state, the live list and search box, and
 * one game link shared by every ProgramOperations.
 */
#include "program/program_operations.h"

#include "players/player_state.h"
#include "program/form_ids.h"
#include "program/game_link_access.h"
#include "program/main_window_controls.h"

namespace quorvane {
namespace {

GameLinkAccess& ProgramGameAccess() {
  static GameLinkAccess game;
  return game;
}

}  // namespace

// Members are built in their declared order, so list_ and search_ exist before operations_
// receives them.
ProgramOperations::ProgramOperations()
    : list_(MainWindowComponent(kPlayerListUnitId)),
      search_(MainWindowComponent(kSearchBoxUnitId)),
      operations_(players::Players, list_, search_, ProgramGameAccess()) {}

}  // namespace quorvane
