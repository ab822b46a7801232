// The player operations over the program-wide state, the main window's live list and search
// box, and the game link: what the handlers and the undo keys run.
#pragma once

#include "players/player_operations.h"

namespace quorvane {

players::PlayerOperations ProgramPlayerOperations();

}  // namespace quorvane
