/*
 * Moves entries between two bounded stacks while held_bytes_ tracks the value bytes of both
 * together. An entry taken out belongs to neither stack and is not counted until the caller hands
 * it back through Undone, Redone or a Return method. Each of these pushes applies both limits, so
 * it can also forget other entries.
 */
#include "players/write_history.h"

#include <utility>

namespace quorvane::players {

void WriteHistory::Drop(std::deque<WriteEntry>& stack) {
  held_bytes_ -= ValueBytes(stack.front());
  stack.pop_front();
}

void WriteHistory::ForgetOldestBeyondCap(const std::deque<WriteEntry>& kept) {
  // The oldest write is the undo side's first; the redo side's first is the write a redo
  // would reach last. The entry just pushed, the newest of `kept`, stays.
  for (std::deque<WriteEntry>* side : {&undo_, &redo_}) {
    // The other side may be emptied completely; the pushed side stops at one entry, even one over
    // the cap.
    const std::size_t keep = side == &kept ? 1 : 0;
    while (held_bytes_ > kMaxValueBytes && side->size() > keep) Drop(*side);
  }
}

void WriteHistory::PushBounded(std::deque<WriteEntry>& stack, WriteEntry entry) {
  // Counted before the move, which takes the values out of `entry`.
  held_bytes_ += ValueBytes(entry);
  stack.push_back(std::move(entry));
  while (stack.size() > kMaxEntries) Drop(stack);
  ForgetOldestBeyondCap(stack);
}

void WriteHistory::Record(WriteEntry entry) {
  while (!redo_.empty()) Drop(redo_);
  // Redo is empty by now, so its bytes cannot force undo entries out.
  PushBounded(undo_, std::move(entry));
}

std::optional<WriteEntry> WriteHistory::TakeNewestToUndo() {
  if (undo_.empty()) return std::nullopt;
  WriteEntry entry = std::move(undo_.back());
  undo_.pop_back();
  held_bytes_ -= ValueBytes(entry);
  return entry;
}

std::optional<WriteEntry> WriteHistory::TakeNewestToRedo() {
  if (redo_.empty()) return std::nullopt;
  WriteEntry entry = std::move(redo_.back());
  redo_.pop_back();
  held_bytes_ -= ValueBytes(entry);
  return entry;
}

void WriteHistory::Undone(WriteEntry entry) { PushBounded(redo_, std::move(entry)); }

void WriteHistory::Redone(WriteEntry entry) { PushBounded(undo_, std::move(entry)); }

void WriteHistory::ReturnToUndo(WriteEntry entry) { PushBounded(undo_, std::move(entry)); }

void WriteHistory::ReturnToRedo(WriteEntry entry) { PushBounded(redo_, std::move(entry)); }

}  // namespace quorvane::players
