// What the program tells the user when a player file is refused.
#pragma once

#include <string_view>

#include "players/player_file.h"

namespace quorvane::players {

// The message for `refusal`: GBK text, one or two sentences, saying what is wrong with the
// file and that nothing was written.
std::string_view PlayerFileRefusalMessage(PlayerFileRefusal refusal);

}  // namespace quorvane::players
