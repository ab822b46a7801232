// The main window's status line: the game link while nothing newer has happened, and what
// each operation did. Its text is the label's window text, so screen readers and tests read
// it with WM_GETTEXT.
#pragma once

#include <string>

#include "game/game_attach.h"
#include "players/operation_outcome.h"
#include "program/status_texts.h"

namespace quorvane {

// Shows `text` (GBK); a text already shown is left alone, so a repeated one does not flicker.
void ShowStatus(const std::string& text);

// Shows `text` and paints it at once, for progress while an operation still runs.
void ShowStatusNow(const std::string& text);

// The game link as an attach found it. Shown when it differs from the link last shown (the
// game found, gone, restarted, or its process not opened); the same link again leaves what
// an operation said since.
void ShowGameLink(const game::GameLink& link);

// What `operation` did. A list that could not be filled because there is no game says so in
// the link's words.
void ShowOutcome(StatusOperation operation, const players::Outcome& outcome);

}  // namespace quorvane
