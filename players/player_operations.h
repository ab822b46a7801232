// The player operations behind the main window's list and buttons: fill the list, read a
// player's index back from an item, copy and paste a player, play as a player, and find.
// They reach the window and the game only through the interfaces they are given, show
// nothing and report nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "players/player_game_access.h"
#include "players/player_list_box.h"
#include "players/player_state.h"

namespace quorvane::players {

// Takes each of the first `count` items from the front of `list` once and appends it again
// at the back when it contains `search_text` (ItemContainsText), so the list ends up holding
// the matching items in their former order. A count of 0 or less does nothing.
void KeepMatchingItems(PlayerListBox& list, std::int32_t count, std::string_view search_text);

// The operations over one set of state, list, search box and game. The references must
// outlive the object; the object holds nothing else.
class PlayerOperations {
 public:
  PlayerOperations(PlayerState& state, PlayerListBox& list, SearchTextBox& search,
                   PlayerGameAccess& game)
      : state_(state), list_(list), search_(search), game_(game) {}

  // Refills the list with one item per record from record 0 up to the first record whose two
  // names are both empty or unreadable; CurrentPlayerIndex = the number of items added.
  void FillPlayerList();

  // CurrentPlayerIndex = the number at the start of the selected item's text (0 when none).
  void PlayerIndexOfItem();

  // The list is a snapshot of the game's table, which the game may change under it (another
  // roster loaded, players added, a restart). Before copy, paste and play-as touch a record
  // they read its names as the fill does; when the item text they give is not the selected
  // item's, the list has gone stale: they touch nothing else and refill the list, which
  // leaves nothing selected, so the user chooses again.

  // Reads the selected player's 152 dwords into the clipboard; a failed read stores -1 and
  // leaves the clipboard unfit for pasting until the next copy. With no item selected, or a
  // stale list, it reads no dword and leaves the clipboard as it was.
  void CopyPlayer();

  // Writes the clipboard's 148 pasted elements over the selected player's record. Writes
  // nothing when no item is selected, the last attach did not find the game's window, the
  // clipboard holds no complete copy or the list is stale; a refused write does not stop
  // the others.
  void PastePlayer(bool game_window_found);

  // Writes the low 16 bits of the selected player's index, low byte first, at the career
  // player slot. Writes nothing when no item is selected, the last attach did not find the
  // game's window or the list is stale.
  void PlayAsPlayer(bool game_window_found);

  // Refills the list, then keeps only the items containing the search box's text.
  void FindPlayers();

 private:
  std::string ReadName(GameAddress record, std::uint32_t element);
  // False, touching nothing, when no item is selected; otherwise PlayerIndexOfItem and true.
  bool TakeSelectedPlayer();
  GameAddress SelectedRecordAddress();
  // True when `record` still holds the player the selected item shows: its two names, read
  // as FillPlayerList reads them, give the item's text. False when they cannot be read.
  bool SelectedItemShows(GameAddress record);
  // True after refilling the list when the selected item no longer shows `record`.
  bool RefilledBecauseStale(GameAddress record);

  PlayerState& state_;
  PlayerListBox& list_;
  SearchTextBox& search_;
  PlayerGameAccess& game_;
};

}  // namespace quorvane::players
