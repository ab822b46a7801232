// The list commands that the player operations use, each acting on a live system list
// box: clear, add an item, read an item's text, delete an item, read the selection and
// hold off repainting.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane {

// Removes every item (LB_RESETCONTENT).
void ClearListItems(HWND list);

// Adds `text` (GBK) and gives it `item_data`. Returns the new item's position, or -1 when
// the list refused the item (then no item data is set).
int32_t AddListItem(HWND list, std::string_view text, int32_t item_data = 0);

// The text of the item at `position`; empty for a position outside 0..count-1.
std::string ListItemText(HWND list, int32_t position);

// Deletes the item at `position`; false when the list reports an error (a position
// outside the list, for instance).
bool DeleteListItem(HWND list, int32_t position);

// The selected item's position; -1 when none is selected and always -1 in
// multiple-selection mode.
int32_t ListCurrentSelection(HWND list);

// Selects the item at `position` (LB_SETCURSEL, which scrolls it into view and notifies
// nobody); -1 removes the selection.
void SelectListItem(HWND list, int32_t position);

// The number of items; 0 for a window that is not a list.
int32_t ListItemCount(HWND list);

// Stops (false) or resumes (true) repainting the list (WM_SETREDRAW); resuming repaints it
// whole, so the items changed meanwhile show.
void SetListRedraw(HWND list, bool redraw);

}  // namespace quorvane
