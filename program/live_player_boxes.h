// The player operations' view of the main window, over the live list box and search
// box: the players layer's PlayerListBox and SearchTextBox on real system controls.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "players/player_list_box.h"

namespace quorvane {

// PlayerListBox over a live list box window (borrowed, not owned).
class LivePlayerListBox : public players::PlayerListBox {
 public:
  explicit LivePlayerListBox(HWND list) : list_(list) {}
  void Clear() override;
  void Append(std::string_view text) override;
  // Empty for a position outside the list.
  std::string ItemText(std::int32_t position) override;
  std::int32_t CurrentSelection() override;
  void Select(std::int32_t position) override;
  void SetRedraw(bool redraw) override;

 private:
  HWND list_;
};

// SearchTextBox over a live edit box window (borrowed): its current window text.
class LiveSearchTextBox : public players::SearchTextBox {
 public:
  explicit LiveSearchTextBox(HWND edit) : edit_(edit) {}
  std::string Content() override;

 private:
  HWND edit_;
};

}  // namespace quorvane
