// The main window's list and search box as the player operations see them: the live
// components reached through the frame's services.
#pragma once

#include "players/player_list_box.h"

namespace quorvane {

// The player list (球员列表) of the main window.
players::PlayerListBox& MainPlayerList();

// The search box (球员列表寻找) of the main window: its live content.
players::SearchTextBox& MainSearchBox();

}  // namespace quorvane
