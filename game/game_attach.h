// Finding the running game and following the fixed pointer chain to its player table.
// The result lives in one program-wide attachment state that every player operation uses.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvane::game {

// Program-wide attachment state; all fields 0 until the first attach.
struct AttachmentState {
  std::int32_t GameWindow = 0;        // game's main window; -1 when the last search found none
  std::int32_t GameProcessId = 0;     // owner of GameWindow; -1 when the system reports none
  std::int32_t RosterPointer = 0;     // dword at the roster pointer address; -1 if unreadable
  std::int32_t PlayerTableBase = 0;   // address of player record 0; -1 if unreadable
  std::int32_t CareerPlayerSlot = 0;  // game address of the career player's 16-bit index
};

// The one instance, owned by the program.
extern AttachmentState Attachment;

// The handle of the first visible top-level window (in EnumWindows order) whose class is
// `class_name` and whose title contains `title_pattern` (see TitleMatchesPattern); empty
// criteria accept anything. -1 when none matches, 0 when both criteria are empty.
std::int32_t FindGameWindow(std::string_view class_name, std::string_view title_pattern);

// The identifier of the process that owns `window`; -1 when the system reports none.
std::int32_t GetWindowProcessId(std::int32_t window);

class GameSession;

// What the last attach found: no game window, or the game's window and whether its process
// could be opened.
struct GameLink {
  enum class State { kNoGame, kOpened, kNotOpened };
  State state = State::kNoGame;
  std::int32_t process_id = 0;   // the game's process, when its window was found
  std::uint32_t open_error = 0;  // kNotOpened: the system's error code
  bool operator==(const GameLink& other) const {
    return state == other.state && process_id == other.process_id && open_error == other.open_error;
  }
  bool operator!=(const GameLink& other) const { return !(*this == other); }
};

// Searches for the game's window and, only when one is found, renews the process
// identifier and the addresses, following the pointer chain through one opening of the
// game. A missing game leaves GameWindow = -1 and the previous values in place, so that the
// game is still the same process to every operation. Returns what it found.
GameLink AttachToGame();

// Follows the pointer chain to the player table again, now, through `session` (an opening of
// the game the last attach found), and renews RosterPointer and PlayerTableBase as an attach
// does (-1 for a dword that cannot be read); the window is not searched for again. The game
// may load another roster between two ticks of the attach, so every operation checks the
// table where it stands at that moment. When the session is open on no game, nothing is read
// and nothing changes. Returns PlayerTableBase.
std::int32_t RenewPlayerTable(GameSession& session);

}  // namespace quorvane::game
