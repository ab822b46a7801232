/*
 * Decodes a key message into undo or redo, checks that the main window's keys act now, and runs
 * the operation on a fresh press only, showing its outcome in the status line.
 */
#include "program/undo_keys.h"

#include "program/main_window_keys.h"
#include "program/program_operations.h"
#include "program/status_line.h"

namespace quorvane {
namespace {

enum class HistoryKey { kNone, kUndo, kRedo };

// Ctrl with Alt is refused because Windows reports AltGr as that pair.
HistoryKey HistoryKeyOf(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || !KeyHeld(VK_CONTROL) || KeyHeld(VK_MENU)) return HistoryKey::kNone;
  if (msg.wParam == 'Z') return KeyHeld(VK_SHIFT) ? HistoryKey::kRedo : HistoryKey::kUndo;
  if (msg.wParam == 'Y' && !KeyHeld(VK_SHIFT)) return HistoryKey::kRedo;
  return HistoryKey::kNone;
}

}  // namespace

bool HandleUndoKeys(const MSG& msg) {
  const HistoryKey key = HistoryKeyOf(msg);
  // Tested before the repeat check, so keys that do not act pass on with their repeats.
  if (key == HistoryKey::kNone || !MainWindowKeysActNow()) return false;
  // The key was already down, so this is a repeat of a press that has acted.
  if (IsKeyRepeat(msg)) return true;
  if (key == HistoryKey::kUndo) {
    ShowOutcome(StatusOperation::kUndo, ProgramOperations()->UndoLastWrite());
  } else {
    ShowOutcome(StatusOperation::kRedo, ProgramOperations()->RedoLastWrite());
  }
  return true;
}

}  // namespace quorvane
