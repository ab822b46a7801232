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

enum class WriteKind { kPaste, kPlayAs, kRoster };

// One value a write changed: `size` bytes (4 for a record element, 2 for the career slot)
// at `address`, as read before the write and as written.
struct WrittenValue {
  GameAddress address = 0;
  std::uint32_t size = 4;
  std::uint32_t before = 0;
  std::uint32_t after = 0;
};

// A player as the list check identifies it: the record, where it lies, and its name
// pointers and item text.
struct SeenPlayer {
  std::uint32_t record = 0;
  GameAddress record_address = 0;
  ListedPlayer listed;
};

// One paste or play-as, and the player each direction hands the change to. A paste changes
// one record, whose player is the same before and after. A play-as gives the career slot to
// `after` (the player chosen), and an undo gives it back to `before`, the player the slot
// named before the write, as that player's record showed then: a slot is a bare record
// number, which names another player once the game moves its records. A slot that named no
// listed record names no player: `before` is then empty, and an undo only checks that the
// slot still holds what the play-as wrote.
struct WriteEntry {
  WriteKind kind = WriteKind::kPaste;
  GameIdentity game;
  std::optional<SeenPlayer> before;  // the player an undo gives the change back to
  SeenPlayer after;                  // the player a redo gives the change to
  std::vector<WrittenValue> values;
  // A roster's write: every record it changed, each of which must still show its player.
  std::vector<SeenPlayer> players;
};

// The undo and redo stacks. The newest entry is at the back of each.
class WriteHistory {
 public:
  // At most this many entries are kept on each side; the oldest goes first.
  static constexpr std::size_t kMaxEntries = 64;
  // At most this many bytes of written values (before and after) are kept on both sides
  // together: a whole roster's write is one entry of many values. The oldest entries go first;
  // the newest is kept whatever its size, so that the last write can always be taken back.
  static constexpr std::size_t kMaxValueBytes = std::size_t{64} << 20;
  // The bytes `entry` counts towards kMaxValueBytes.
  static std::size_t ValueBytes(const WriteEntry& entry) { return entry.values.size() * sizeof(WrittenValue); }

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
  // An entry taken for a step that did not complete: the newest to undo when any of its write
  // is in the game (an undo cut short, or a redo that landed in part), so that Ctrl+Z can
  // take it back; the newest to redo again when a redo landed nothing.
  void ReturnToUndo(WriteEntry entry);
  void ReturnToRedo(WriteEntry entry);

  std::size_t UndoCount() const { return undo_.size(); }
  std::size_t RedoCount() const { return redo_.size(); }
  // The bytes of written values both sides hold now.
  std::size_t HeldValueBytes() const { return held_bytes_; }

 private:
  void PushBounded(std::deque<WriteEntry>& stack, WriteEntry entry);
  // Forgets entries from the far ends (the undo side's oldest first, then the redo side's
  // last to be reached) until the bytes held are within kMaxValueBytes or only the entry just
  // pushed onto `kept` is left.
  void ForgetOldestBeyondCap(const std::deque<WriteEntry>& kept);
  void Drop(std::deque<WriteEntry>& stack);

  std::deque<WriteEntry> undo_;
  std::deque<WriteEntry> redo_;
  std::size_t held_bytes_ = 0;
};

}  // namespace quorvane::players
