// The player operations behind the main window's list and buttons: fill the list, read a
// player's index back from an item, copy and paste a player, play as a player, and find.
// They reach the window and the game only through the interfaces they are given, show
// nothing and report nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/operation_outcome.h"
#include "players/player_file.h"
#include "players/roster_file.h"
#include "players/player_game_access.h"
#include "players/player_list_box.h"
#include "players/player_state.h"

namespace quorvane::players {

// Highest record number the career player slot can hold (it is 16 bits wide).
inline constexpr std::uint32_t kHighestCareerPlayerIndex = 0xFFFF;

// Replaces the list's items with those of `listed` whose text contains `search_text`
// (ItemContainsText), in table order, with repainting held off meanwhile. Nothing is left
// selected. Takes the texts the fill built, so its cost is linear in the table's length.
// Returns the records kept, in list order.
std::vector<std::uint32_t> KeepMatchingItems(PlayerListBox& list, const std::vector<ListedPlayer>& listed,
                                             std::string_view search_text);

// The operations over one set of state, list, search box and game. The references must
// outlive the object; the object holds nothing else.
class PlayerOperations {
 public:
  PlayerOperations(PlayerState& state, PlayerListBox& list, SearchTextBox& search,
                   PlayerGameAccess& game)
      : state_(state), list_(list), search_(search), game_(game) {}

  // Refills the list with one item per record from record 0 up to the first record whose two
  // names are both empty or unreadable, and keeps what it saw of each in `Listed`. Opens the
  // game once for all its reads, and follows the pointer chain to the table again first; the
  // items are those of a read per pointer and per name. Lists nothing when the table is
  // plainly not the player table (PlayerTableRecognised); copy, paste, play-as, undo and redo
  // then write nothing until a fill lists the table. Done with the count listed; refused when
  // the game cannot be opened or the table is not recognised.
  Outcome FillPlayerList();

  // CurrentPlayerIndex = the number at the start of the selected item's text (0 when none).
  void PlayerIndexOfItem();

  // The list is a snapshot of the game's table, which the game may change under it (another
  // roster loaded, players added, a restart). Before copy, paste and play-as touch a record
  // they follow the pointer chain to the table again and read the record's two name
  // pointers and names as the fill does; when the table lies elsewhere than the fill found
  // it, or the record differs from what the fill saw there, the list has gone stale: they
  // touch nothing else and refill the list the way it was last made (a find keeps the search
  // box's text), which leaves nothing selected, so the user chooses again.

  // Each refusal of a stale list says why: the game could not be opened, the table is not
  // recognised, or (kListStale) the list no longer showed the game's table.

  // Reads the selected player's 152 dwords into the clipboard; a failed read stores -1 and
  // leaves the clipboard unfit for pasting until the next copy (refused: values unread). With
  // no item selected, or a stale list, it reads no dword and leaves the clipboard as it was.
  Outcome CopyPlayer();

  // Writes the clipboard's 148 pasted elements over the selected player's record, after
  // reading what they hold for the write history. Writes nothing when no item is selected,
  // the last attach did not find the game's window, the clipboard holds no complete copy,
  // the list is stale or any of the 148 values cannot be read first; a refused write does
  // not stop the others (done in part, with the count refused). A paste whose every write was
  // refused is not kept for undo.
  Outcome PastePlayer(bool game_window_found);

  // Writes `values` (element k: the value at offset 4 * k, as a copy holds them) over the
  // selected player's record exactly as PastePlayer writes a complete copy: the same 148
  // elements, the list check, the values before kept for undo. The clipboard is left alone.
  Outcome PasteValues(const std::array<std::int32_t, kPlayerClipboardElements>& values, bool game_window_found);

  // The selected player's 152 dwords as a copy reads them and the two names as UTF-8, for a
  // player file. Nothing when no item is selected, the list is stale (refilled as for copy)
  // or any value cannot be read; the outcome says which. The clipboard is left alone.
  struct SelectedPlayerReading {
    Outcome outcome;
    std::optional<PlayerFileRecord> record;
  };
  SelectedPlayerReading ReadSelectedPlayer();

  // Every player the list shows (after a find, the ones found), in table order, read through
  // one session as a roster file holds them (the record's 152 dwords and both names as UTF-8)
  // and handed to `sink` as each is read, after their count. The list check covers each: when
  // the table moved or a record no longer shows the player the list shows, the reading stops
  // and the list is refilled; it stops too when a value cannot be read or the sink takes no
  // more (kRosterNotWritten). What the sink was given then is no roster: a file being written
  // must be thrown away. The game is not written.
  Outcome ReadShownPlayers(RosterPlayerSink& sink);

  // Writes each player of a roster onto the record of the same number, as a paste writes
  // (the 148 pasted elements), when that record shows the same two names now (by text: a game
  // started again keeps its names elsewhere). A player whose record shows someone else or lies
  // past the listed table, or whose values cannot be read first, is skipped; one whose record
  // already holds the roster's values is left unwritten. The whole open is one undo entry,
  // which keeps the values that changed. Refused without the game's window, on a stale list
  // (refilled), or when no player matched. The players come from `source` a batch at a time,
  // so that a roster of any size is never held whole.
  Outcome OpenRoster(RosterPlayerSource& source, bool game_window_found);
  // The same for the players of a list.
  Outcome OpenRoster(const std::vector<RosterPlayer>& roster, bool game_window_found);

  // Writes the selected player's index as 16 bits, low byte first, at the career player
  // slot, after reading the slot, and the names of the record it names when the last fill
  // listed that record, for the write history. Writes nothing when no item is selected, the index does not fit the slot, the
  // last attach did not find the game's window, the list is stale or the slot cannot be
  // read first. A refused write is not kept for undo.
  Outcome PlayAsPlayer(bool game_window_found);

  // Reads the table as FillPlayerList does, then lists only the items containing the search
  // box's text; the list is built once, from the items' texts. Done with the count found of
  // the count listed.
  Outcome FindPlayers();

  // Takes back the newest paste or play-as not yet taken back, and selects the player whose
  // record it changed (for play-as, the player the slot named before, again). Only while
  // the list is not stale, in the game it was made in (the same process, GameIdentity),
  // while the record of the player it gives the change back to still shows that player (the
  // pasted record; for play-as, the record the old slot value names, when it named a listed
  // one) and every value it wrote holds either the value
  // written or the value before; otherwise writes nothing, forgets the entry and refills
  // the list as a stale click does. Read back after the writes, the game decides what
  // follows: only when every value holds what it was before the write does the entry move
  // to the redo side and the selection follow; when the writes were refused, whole or in
  // part, the entry stays the newest to undo and the selection stays. Nothing happens when
  // there is nothing to undo. The outcome names the write and its player (SteppedWrite).
  Outcome UndoLastWrite();

  // Applies again the newest write taken back, under the same conditions as UndoLastWrite,
  // checking the player it gives the change to (for play-as, the player chosen). A redo the
  // game took only in part becomes the newest to undo, so that what did land can always be
  // taken back (a new write clears the redo side); one it refused whole stays the newest to
  // redo.
  Outcome RedoLastWrite();

 private:
  // Each operation opens the game once (PlayerGameAccess::OpenSession) and hands the session
  // to every helper below, so that none opens the game again.

  // Reads the table as the fill does into Listed, noting where it lies; lists nothing when
  // the session does not recognise the table as the player table.
  void ReadPlayerTable(GameSession& session);
  // Refills the list from the table: every record, or (`find`) those whose item holds the
  // search box's text; the outcome of the fill or the find.
  Outcome ShowPlayerTable(GameSession& session, bool find);
  // The selected item's player index (also stored in CurrentPlayerIndex); nothing, touching
  // nothing, when no item is selected.
  std::optional<std::uint32_t> TakeSelectedPlayer();
  GameAddress RecordAddress(std::uint32_t index);
  // Record `index` as the game shows it now: its address, name pointers and the item text
  // of its freshly read names. `units`, when given, receives the names' UTF-16LE units as read.
  struct NameUnits {
    ByteBuffer a;
    ByteBuffer b;
  };
  SeenPlayer SeeRecord(GameSession& session, std::uint32_t index, NameUnits* units = nullptr);
  // The game `session` is open on and where the attachment's table lies now.
  GameIdentity IdentityOf(GameSession& session);
  // Record `index` as the last fill listed it (the fill must have listed it).
  SeenPlayer ListedRecord(std::uint32_t index);
  // True when `player`'s record lies where it did and shows the same name pointers and
  // item text now.
  bool StillShows(GameSession& session, const SeenPlayer& player);
  // True when every one of `players` (ascending records, as a roster's entry keeps them) still
  // shows as StillShows checks it, read in blocks.
  bool AllStillShow(GameSession& session, const std::vector<SeenPlayer>& players);
  // Follows the pointer chain to the table again (the attachment keeps the result) and
  // returns true when the table lies where the last fill found it and that fill did not
  // refuse it.
  bool TableStillListed(GameSession& session);
  // True when record `index` still holds the player the fill listed there: the same two
  // name pointers and the same item text from freshly read names. False when the fill
  // listed no such record or the names cannot be read.
  bool RecordStillListed(GameSession& session, std::uint32_t index);
  // Refills the list as it was last made and says why when the table has moved or record
  // `index` is not what the list shows (RefusalOfStaleList); nothing, touching no record,
  // otherwise.
  std::optional<RefusalReason> RefillIfStale(GameSession& session, std::uint32_t index);
  // Why a list just refilled was stale: the game not opened, the table not recognised, or
  // the list no longer showing the game's table.
  RefusalReason RefusalOfStaleList(GameSession& session) const;
  // Record `index`'s 152 dwords, as copy and save read them: the record in one read, and
  // where the game refuses it, each value as a read of its own gives it.
  std::vector<std::optional<std::uint32_t>> ReadRecordValues(GameSession& session, std::uint32_t index);
  // The paste of PastePlayer and PasteValues onto record `index`, after their checks.
  Outcome PasteOnto(std::uint32_t index, const std::array<std::int32_t, kPlayerClipboardElements>& values);
  // Before the first write into the game `session` is open on: every player of its table, read
  // as the game holds it now (record 0 up to the first without names), written as a roster
  // file into a backup (PlayerGameAccess::StartBackup) as each is read. Nothing when the write may go ahead; why not when
  // the backup could not be made.
  std::optional<RefusalReason> BackUpBeforeFirstWrite(GameSession& session);
  // Refills the list as it was last made (a find again with the box's current text).
  void RefillAsLastMade(GameSession& session);
  // Nothing when `entry` may be taken back (undo) or applied again now (see UndoLastWrite);
  // otherwise why not.
  std::optional<RefusalReason> EntryRefusal(GameSession& session, const WriteEntry& entry, bool undo);
  // Writes every value of `entry` as before (undo) or after it (redo) and returns what the
  // game holds at each place then, read back.
  std::vector<std::optional<std::uint32_t>> ApplyEntry(GameSession& session, const WriteEntry& entry, bool undo);
  // Undoes (or redoes) the newest entry when it still applies; otherwise drops it and refills.
  Outcome StepHistory(bool undo);
  // Selects the item of record `record` when the list shows it; CurrentPlayerIndex follows.
  void SelectShownRecord(std::uint32_t record);

  PlayerState& state_;
  PlayerListBox& list_;
  SearchTextBox& search_;
  PlayerGameAccess& game_;
};

}  // namespace quorvane::players
