/*
 * Wraps list-box window messages in plain functions that take the list's handle and keep no state
 * of their own. Text goes from GBK to UTF-16 on the way in and back on the way out, and the error
 * replies that are examined become -1, 0, false or an empty string.
 */
#include "widgets/list_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "text/gbk_text.h"

namespace quorvane {

void ClearListItems(HWND list) { ::SendMessageW(list, LB_RESETCONTENT, 0, 0); }

int32_t AddListItem(HWND list, std::string_view text, int32_t item_data) {
  const std::wstring shown = WideFromGbk(text);
  // A sorted list picks the place itself, so the reply, not the old count, tells which item gets
  // the data: adding b to a and c returns 1.
  const LRESULT position = ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
  // LB_ERR and LB_ERRSPACE are both negative: the item was refused.
  if (position < 0) return -1;
  ::SendMessageW(list, LB_SETITEMDATA, static_cast<WPARAM>(position), static_cast<LPARAM>(item_data));
  return static_cast<int32_t>(position);
}

std::string ListItemText(HWND list, int32_t position) {
  if (position < 0 || position >= ListItemCount(list)) return std::string();
  const LRESULT length = ::SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(position), 0);
  if (length <= 0) return std::string();
  // The reported length leaves out the terminator that LB_GETTEXT writes, so a text of 5 needs 6
  // elements.
  std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied = ::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(position),
                                        reinterpret_cast<LPARAM>(buffer.data()));
  if (copied <= 0) return std::string();
  return GbkFromWide(std::wstring_view(buffer.data(), std::min(static_cast<size_t>(copied), buffer.size() - 1)));
}

bool DeleteListItem(HWND list, int32_t position) {
  return ::SendMessageW(list, LB_DELETESTRING, static_cast<WPARAM>(position), 0) != LB_ERR;
}

int32_t ListCurrentSelection(HWND list) {
  const LONG style = ::GetWindowLongW(list, GWL_STYLE);
  // In a multiple-selection list LB_GETCURSEL gives the focused item, selected or not, so it is
  // not asked.
  if ((style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0) return -1;
  const LRESULT selection = ::SendMessageW(list, LB_GETCURSEL, 0, 0);
  return selection < 0 ? -1 : static_cast<int32_t>(selection);
}

void SelectListItem(HWND list, int32_t position) {
  ::SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

int32_t ListItemCount(HWND list) {
  const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
  return count < 0 ? 0 : static_cast<int32_t>(count);
}

void SetListRedraw(HWND list, bool redraw) {
  ::SendMessageW(list, WM_SETREDRAW, redraw ? TRUE : FALSE, 0);
  // WM_SETREDRAW does not repaint by itself.
  if (redraw) ::InvalidateRect(list, nullptr, TRUE);
}

}  // namespace quorvane
