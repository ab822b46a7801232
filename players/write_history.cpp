#include "players/write_history.h"

#include <utility>

namespace quorvane::players {

void WriteHistory::PushBounded(std::deque<WriteEntry>& stack, WriteEntry entry) {
  stack.push_back(std::move(entry));
  while (stack.size() > kMaxEntries) stack.pop_front();
}

void WriteHistory::Record(WriteEntry entry) {
  PushBounded(undo_, std::move(entry));
  redo_.clear();
}

std::optional<WriteEntry> WriteHistory::TakeNewestToUndo() {
  if (undo_.empty()) return std::nullopt;
  WriteEntry entry = std::move(undo_.back());
  undo_.pop_back();
  return entry;
}

std::optional<WriteEntry> WriteHistory::TakeNewestToRedo() {
  if (redo_.empty()) return std::nullopt;
  WriteEntry entry = std::move(redo_.back());
  redo_.pop_back();
  return entry;
}

void WriteHistory::Undone(WriteEntry entry) { PushBounded(redo_, std::move(entry)); }

void WriteHistory::Redone(WriteEntry entry) { PushBounded(undo_, std::move(entry)); }

void WriteHistory::ReturnToUndo(WriteEntry entry) { PushBounded(undo_, std::move(entry)); }

void WriteHistory::ReturnToRedo(WriteEntry entry) { PushBounded(redo_, std::move(entry)); }

}  // namespace quorvane::players
