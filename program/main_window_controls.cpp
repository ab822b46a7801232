#include "program/main_window_controls.h"

#include <windows.h>

#include "program/form_ids.h"
#include "program/live_player_boxes.h"
#include "app/live_windows/component.h"
#include "app/live_windows/frame_link.h"

namespace quorvane {
namespace {

// The live window of a main-window component, looked up at every use (a list may be
// re-created); a missing one is the frame's run-time error.
HWND LiveWindow(UnitId component) {
  auto* object = reinterpret_cast<Component*>(NotifyFrame(
      kNotifyLiveObjectOrError, static_cast<intptr_t>(kMainWindowFormId), static_cast<intptr_t>(component)));
  return object != nullptr ? object->hwnd() : nullptr;
}

class MainList : public players::PlayerListBox {
 public:
  void Clear() override { Live().Clear(); }
  void Append(std::string_view text) override { Live().Append(text); }
  std::string ItemText(std::int32_t position) override { return Live().ItemText(position); }
  std::int32_t CurrentSelection() override { return Live().CurrentSelection(); }
  void Select(std::int32_t position) override { Live().Select(position); }
  void SetRedraw(bool redraw) override { Live().SetRedraw(redraw); }

 private:
  static LivePlayerListBox Live() { return LivePlayerListBox(LiveWindow(kPlayerListUnitId)); }
};

class MainSearch : public players::SearchTextBox {
 public:
  std::string Content() override { return LiveSearchTextBox(LiveWindow(kSearchBoxUnitId)).Content(); }
};

}  // namespace

players::PlayerListBox& MainPlayerList() {
  static MainList list;
  return list;
}

players::SearchTextBox& MainSearchBox() {
  static MainSearch box;
  return box;
}

}  // namespace quorvane
