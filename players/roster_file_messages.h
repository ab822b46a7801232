// What the program tells the user when a roster file is refused.
#pragma once

#include <string>

#include "players/roster_file.h"

namespace quorvane::players {

// The message for a refusal: GBK text, one sentence, saying what is wrong with the file, on
// which line, and that no player was written.
std::string RosterRefusalMessage(const RosterRefusalAt& at);

}  // namespace quorvane::players
