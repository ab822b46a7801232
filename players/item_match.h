// Whether a player-list item holds the user's search text. Works on GBK bytes: the search
// may only start at a character boundary, and only ASCII capitals are folded.
#pragma once

#include <string_view>

namespace quorvane::players {

// True when `search_text` occurs in `item_text` at a GBK character boundary (a byte of 0x80
// or above starts a two-byte character), bytes 0x41-0x5A taken as lower case on both sides
// wherever they stand; every other byte must be equal. An empty search text always matches.
bool ItemContainsText(std::string_view item_text, std::string_view search_text);

}  // namespace quorvane::players
