// Saving the list as a roster file, with the dialog and the status line it needs.
#pragma once

namespace quorvane {

// True when the last attach found the game and the list shows at least one player: what
// saving the list needs before it does anything.
bool ListShownAndGameFound();

// Reads every player the list shows (after a find, the ones found) through one session,
// asks where to save them and writes the roster file whole or not at all; the status line
// says what was saved or why nothing was. A stale list is refilled instead, as a copy does.
void SaveRosterFile();

// Asks for a roster file, reads it whole (a refused file gets a message box naming its line
// and writes nothing) and writes each of its players onto the record of the same number that
// shows the same names now, as one undo entry; the status line says how many were written,
// skipped and left as they were.
void OpenRosterFile();

}  // namespace quorvane
