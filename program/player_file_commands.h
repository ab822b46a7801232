// Saving the selected player to a player file and writing a player file onto the selected
// player, with the dialogs and message boxes they need.
#pragma once

namespace quorvane {

// Reads the selected player whole, asks where to save it and writes the file whole or not at
// all; says in a message box when the player cannot be read or the file cannot be written.
// Does nothing when no item is selected or the last attach found no game, and (as a copy
// does) refills a stale list instead of saving.
void SavePlayerFile();

// True when an item of the list is selected and the last attach found the game: what both
// commands need before they do anything.
bool PlayerChosenAndGameFound();

// Asks for a player file and writes it onto the selected player as a paste would (one undo
// entry; the clipboard stays). A file that cannot be read or is refused gets a message box
// and writes nothing. Does nothing when no item is selected or the last attach found no
// game, and (as a paste does) refills a stale list instead of writing.
void OpenPlayerFile();

}  // namespace quorvane
