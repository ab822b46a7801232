// What the tool wrote into the game, so that each paste and play-as can be taken back and
// applied again while the tool runs. Kept in memory only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "players/player_game_access.h"
#include "players/listed_player.h"

namespace quorvane::players {

enum class WriteKind { kPaste, kPlayAs };

// One value a write changed: `size` bytes (4 for a record element, 2 for the career slot)
// at `address`, as read before the write and as written.
struct WrittenValue {
  GameAddress address = 0;
  std::uint32_t size = 4;
  std::uint32_t before = 0;
  std::uint32_t after = 0;
};

// One paste or play-as. `record` is the player the list check saw: the paste's target, or
// the player made the career player.
struct WriteEntry {
  WriteKind kind = WriteKind::kPaste;
  GameIdentity game;
  std::uint32_t record = 0;
  GameAddress record_address = 0;
  ListedPlayer listed;  // the record's name pointers and item text, as the check saw them
  std::vector<WrittenValue> values;
};

// The undo and redo stacks. The newest entry is at the back of each.
class WriteHistory {
 public:
  // At most this many entries are kept for undo; the oldest goes first.
  static constexpr std::size_t kMaxEntries = 64;

  // A new write: kept for undo, and nothing undone can be applied again any more.
  void Record(WriteEntry entry);
  // The newest write not taken back, removed from the undo stack; nothing when there is none.
  std::optional<WriteEntry> TakeNewestToUndo();
  // The newest write taken back, removed from the redo stack; nothing when there is none.
  std::optional<WriteEntry> TakeNewestToRedo();
  // An entry taken back, so that a redo can apply it again.
  void Undone(WriteEntry entry);
  // An entry applied again, so that an undo can take it back again.
  void Redone(WriteEntry entry);

  std::size_t UndoCount() const { return undo_.size(); }
  std::size_t RedoCount() const { return redo_.size(); }

 private:
  static void PushBounded(std::deque<WriteEntry>& stack, WriteEntry entry);

  std::deque<WriteEntry> undo_;
  std::deque<WriteEntry> redo_;
};

}  // namespace quorvane::players
