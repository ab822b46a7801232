// What the tool knows about the one game build it serves: where the player data lives
// and how the game's main window is recognised. The addresses and sizes stay hexadecimal
// texts because the tool converts each one at the moment it is used (HexTextToInt).
#pragma once

namespace quorvane::game {

// Game address of the roster pointer.
inline constexpr char kRosterPointerAddressText[] = "05162F4C";
// Offset of the player-table base inside the structure the roster pointer points to.
inline constexpr char kPlayerTableOffsetText[] = "1C";
// Game address of the 16-bit index of the user's career player.
inline constexpr char kCareerPlayerSlotText[] = "0507EB38";
// Size of one player record in the game's table.
inline constexpr char kPlayerRecordSizeText[] = "260";

// The game's main window: exact class name and a substring of its title.
inline constexpr char kGameWindowClass[] = "nba2k11";
inline constexpr char kGameWindowTitle[] = "NBA 2K11";

}  // namespace quorvane::game
