// The player operations over the program-wide state, the main window's live list and search
// box, and the game link: what the handlers and the undo keys run.
#pragma once

#include "players/player_operations.h"
#include "program/live_player_boxes.h"

namespace quorvane {

// The operations for one handler's run. The main window's list and search box are looked up
// once, when it is made (the frame may re-create a component between two events, never
// during one), so make one for each operation and let it go when the handler returns.
class ProgramOperations {
 public:
  ProgramOperations();
  ProgramOperations(const ProgramOperations&) = delete;
  ProgramOperations& operator=(const ProgramOperations&) = delete;

  players::PlayerOperations* operator->() { return &operations_; }
  players::PlayerOperations& operations() { return operations_; }

 private:
  LivePlayerListBox list_;
  LiveSearchTextBox search_;
  players::PlayerOperations operations_;
};

}  // namespace quorvane
