/*
 * Forwards the player operations' calls to a list box or edit box by its window handle. No text or
 * selection is cached, so answers follow the live controls, and the handles must stay valid while
 * these objects are used.
 */
#include "program/live_player_boxes.h"

#include "widgets/list_commands.h"
#include "text/window_text.h"

namespace quorvane {

void LivePlayerListBox::Clear() { ClearListItems(list_); }

void LivePlayerListBox::Append(std::string_view text) { AddListItem(list_, text); }

std::string LivePlayerListBox::ItemText(std::int32_t position) { return ListItemText(list_, position); }

void LivePlayerListBox::SetRedraw(bool redraw) { SetListRedraw(list_, redraw); }

std::int32_t LivePlayerListBox::CurrentSelection() { return ListCurrentSelection(list_); }

void LivePlayerListBox::Select(std::int32_t position) { SelectListItem(list_, position); }

std::string LiveSearchTextBox::Content() { return WindowText(edit_); }

}  // namespace quorvane
