#include "program/undo_keys.h"

#include "app/state/application_state.h"
#include "program/form_ids.h"
#include "program/program_operations.h"
#include "app/live_windows/component.h"
#include "app/live_windows/frame_link.h"

namespace quorvane {
namespace {

enum class HistoryKey { kNone, kUndo, kRedo };

bool KeyHeld(int key) { return ::GetKeyState(key) < 0; }

HistoryKey HistoryKeyOf(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || !KeyHeld(VK_CONTROL) || KeyHeld(VK_MENU)) return HistoryKey::kNone;
  if (msg.wParam == 'Z') return KeyHeld(VK_SHIFT) ? HistoryKey::kRedo : HistoryKey::kUndo;
  if (msg.wParam == 'Y' && !KeyHeld(VK_SHIFT)) return HistoryKey::kRedo;
  return HistoryKey::kNone;
}

// The live window of a main-window unit (0: the window itself); null when there is none.
HWND MainWindowPart(UnitId unit) {
  auto* object = reinterpret_cast<Component*>(
      NotifyFrame(kNotifyLiveObject, static_cast<intptr_t>(kMainWindowFormId), static_cast<intptr_t>(unit)));
  return object != nullptr ? object->hwnd() : nullptr;
}

bool KeysActNow() {
  const ApplicationState& state = Application();
  if (state.modal_window_id != 0 || state.event_block_count > 0) return false;
  HWND main = MainWindowPart(0);
  if (main == nullptr || ::GetActiveWindow() != main || !::IsWindowEnabled(main)) return false;
  HWND search = MainWindowPart(kSearchBoxUnitId);
  HWND focus = ::GetFocus();
  return search == nullptr || (focus != search && !::IsChild(search, focus));
}

}  // namespace

bool HandleUndoKeys(const MSG& msg) {
  const HistoryKey key = HistoryKeyOf(msg);
  if (key == HistoryKey::kNone || !KeysActNow()) return false;
  // Bit 30: the key was already down, so this is a repeat of a press that has acted.
  const bool repeat = (msg.lParam & (1L << 30)) != 0;
  if (repeat) return true;
  if (key == HistoryKey::kUndo) {
    ProgramOperations()->UndoLastWrite();
  } else {
    ProgramOperations()->RedoLastWrite();
  }
  return true;
}

}  // namespace quorvane
