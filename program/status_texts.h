// The status line's words: one table that turns the game link's state and each operation's
// outcome into the text the main window shows. GBK, as every text of the tool. Portable, so
// that the host tests read every text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "players/operation_outcome.h"
#include "players/player_file.h"

namespace quorvane {

// The operations whose outcome the status line tells.
enum class StatusOperation : std::uint8_t { kRefresh, kFind, kCopy, kPaste, kPlayAs, kUndo, kRedo };

// The game link: no game window, the game found and opened, or found but not opened
// (`error_text`: the system's words for why, GBK).
std::string NoGameText();
std::string GameFoundText(std::int32_t process_id);
std::string GameNotOpenedText(std::string_view error_text);
// The table the fill found is plainly not the player table.
std::string TableNotRecognisedText();

// What `operation` did, from its outcome.
std::string OutcomeText(StatusOperation operation, const players::Outcome& outcome);

// Player files (`file_name`: GBK, without its folder).
std::string PlayerFileSavedText(std::string_view file_name);
// The list saved as a roster file of `players` players.
std::string RosterSavedText(std::string_view file_name, std::size_t players);
// Saving wrote nothing: `reason` in a few words (GBK).
std::string PlayerFileNotSavedText(std::string_view reason);
// Why saving the selected player wrote no file, from the reading's outcome.
std::string PlayerFileNotSavedText(const players::Outcome& reading);
// What opening `file_name` onto the selected player did.
std::string PlayerFileOpenedText(std::string_view file_name, const players::Outcome& outcome);
// What opening the roster `file_name` onto the game did: players written, skipped, unchanged.
std::string RosterOpenedText(std::string_view file_name, const players::Outcome& outcome);
// While a roster is written: `taken` of its `total` players so far.
std::string RosterOpeningText(std::size_t taken, std::size_t total);
// A roster refused before anything was written, at its `line`.
std::string RosterRefusedText(std::size_t line);
// A file refused before anything was written.
std::string PlayerFileRefusedText(players::PlayerFileRefusal refusal);
// Nothing chosen in a file dialog.
std::string NoFileChosenText(bool saving);

// The few words that say why, for each refusal (GBK).
std::string_view RefusalReasonText(players::RefusalReason reason);

}  // namespace quorvane
