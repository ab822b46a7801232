// What the player operations need of the main window: the player list box and the search
// box. The window's components implement these through the frame's commands; tests use
// in-memory lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane::players {

class PlayerListBox {
 public:
  virtual ~PlayerListBox() = default;
  // Removes every item.
  virtual void Clear() = 0;
  // Appends `text` (GBK) as the last item; the list is never sorted.
  virtual void Append(std::string_view text) = 0;
  // The text of the item at `position` (from 0); empty for a position outside the list.
  virtual std::string ItemText(std::int32_t position) = 0;
  // Position of the selected item; -1 when none is selected.
  virtual std::int32_t CurrentSelection() = 0;
  // Selects the item at `position` and scrolls it into view, raising no event.
  virtual void Select(std::int32_t position) = 0;
  // Stops (false) or resumes (true) repainting while many items change; resuming repaints.
  virtual void SetRedraw(bool redraw) = 0;
};

class SearchTextBox {
 public:
  virtual ~SearchTextBox() = default;
  // The text typed into the box, as typed (GBK, not trimmed).
  virtual std::string Content() = 0;
};

}  // namespace quorvane::players
