// The stand-in game's command line. Tests use it to set up each situation the tool must
// handle; text that is not ASCII (names) travels in a roster file, never on the command line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standin/roster.h"

namespace quorvane::standin {

// Name of the registered window message that asks the stand-in to restart: it starts a
// fresh copy of itself with the same command line and exits.
inline constexpr char kRestartMessageName[] = "QuorvaneStandinRestart";
// Name of the registered window message that swaps the names of records WPARAM and LPARAM in
// the running table, as when the game loads another roster under the tool. Answers 1 when
// done, 0 when a record does not exist.
inline constexpr char kSwapNamesMessageName[] = "QuorvaneStandinSwapNames";
// Name of the registered window message that drops record WPARAM from the running table and
// moves every later record down by one place (RecordHeldAfterDrop), as when the game removes
// a player from its roster. Answers 1 when done, 0 when the record does not exist.
inline constexpr char kDropRecordMessageName[] = "QuorvaneStandinDropRecord";
// Name of the registered window message that moves the whole table (the structure the roster
// pointer points to, and every record) to new memory and points the roster pointer there,
// leaving the old table in place as it was, as when the game loads a roster into a new
// block. Answers 1 when done, 0 when no memory could be had.
inline constexpr char kMoveTableMessageName[] = "QuorvaneStandinMoveTable";

inline constexpr char kDefaultTitle[] = "NBA 2K11 stand-in";
inline constexpr char kDefaultClass[] = "nba2k11";

struct StandinOptions {
  std::size_t players = kDefaultRosterSize;  // --players N
  std::string roster_file;                   // --roster-file PATH (UTF-8 text, see roster.h)
  std::string title = kDefaultTitle;         // --title TEXT
  std::string window_class = kDefaultClass;  // --class TEXT
  bool hidden = false;                       // --hidden
  bool second_window = false;                // --second-window: another matching window
  std::optional<std::uint32_t> roster_pointer;  // --roster-pointer VALUE (decimal, -1 or 0x..)
  std::optional<std::size_t> edge_name_record;  // --edge-name RECORD: name A at the page edge
  std::string ready_event;                   // --ready-event NAME: set once fully set up
};

// The options in `arguments` (program name excluded); nothing when one is unknown,
// lacks its value or has a malformed number.
std::optional<StandinOptions> ParseStandinOptions(const std::vector<std::string>& arguments);

}  // namespace quorvane::standin
