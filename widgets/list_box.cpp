/*
 * Wraps the system list box as a component whose items, item data and single selection live in the
 * control, while its other properties live in props_. Create builds the window from the property
 * block, then applies the font, items, selection and border in turn. Property writes either change
 * the live control and return false, or return true where the list has to be re-created.
 * PropertyBlock merges the live contents back into a copy of props_. Colour requests and
 * notifications come in through HandleReflected, which supplies the brush or raises the matching
 * event.
 */
#include "widgets/list_box.h"

#include <algorithm>

#include "text/gbk_text.h"
#include "bytes/byte_reader.h"
#include "bytes/byte_writer.h"
#include "template/common_events.h"
#include "app/live_windows/frame_link.h"
#include "template/property_block.h"
#include "widgets/component_style.h"
#include "widgets/list_commands.h"

namespace quorvane {
namespace {

// With this cap, spacing plus row height fits the low 16 bits that MAKELPARAM packs: 32767 + 16 =
// 32783, below 65535.
constexpr int32_t kMaxRowSpacing = 32767;

int32_t ClampRowSpacing(int32_t spacing) { return std::clamp(spacing, 0, kMaxRowSpacing); }

// Reduces every nonzero word to 1, so that setting a flag from 1 to 5 does not count as a change
// of style.
int32_t AsFlag(uint32_t word) { return word != 0 ? 1 : 0; }

}  // namespace

DWORD ListBoxStyle(const ListBoxProperties& props, DWORD given) {
  DWORD style = given | WS_CHILD | WS_CLIPSIBLINGS | LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT;
  // Sorting belongs to the list's own items; a bound data source keeps its order.
  if (props.Sorted != 0 && props.DataSource.empty()) style |= LBS_SORT;
  // A multi-column list flows into further columns and scrolls sideways; a single column scrolls
  // vertically.
  style |= props.MultiColumn != 0 ? (LBS_MULTICOLUMN | WS_HSCROLL) : WS_VSCROLL;
  if (props.MultiSelect != 0) style |= LBS_EXTENDEDSEL;
  return style;
}

// The empty list is checked first, since it has no valid index, and gives -1 in both modes. With
// three items in a single-selection list, a request of 7 becomes 2 and -5 becomes -1, meaning no
// selection. A multi-selection list gets 0 whatever was requested.
int32_t ClampListSelection(int32_t requested, int32_t count, bool multi_select) {
  if (count <= 0) return -1;
  if (multi_select) return 0;
  return std::clamp(requested, -1, count - 1);
}

std::vector<uint8_t> EncodeListItems(std::vector<std::string> items) {
  ByteWriter writer;
  BlockOut out(writer);
  (void)out.TextList(items).ok();  // writing cannot fail
  return writer.Take();
}

// Decodes into a local list and hands it over only when the bytes form a text list with nothing
// left after it; on failure the caller's items stay as they were.
bool DecodeListItems(ByteView bytes, std::vector<std::string>& items) {
  ByteReader reader(bytes);
  BlockIn in(reader);
  std::vector<std::string> decoded;
  if (!in.TextList(decoded).ok() || !reader.AtEnd()) return false;
  items = std::move(decoded);
  return true;
}

ListBox::ListBox(const ComponentCreateParams& params, ListBoxProperties props)
    : Component(kListBoxType, params), props_(std::move(props)) {}

Component* ListBox::Create(const ComponentCreateParams& params) {
  ListBoxProperties props;
  if (!ReadListBoxProperties(params.property_block, props).ok()) return nullptr;
  // The block may hold a spacing outside the range, and ApplyItemHeight adds the stored value
  // without checking it again.
  props.RowSpacing = ClampRowSpacing(props.RowSpacing);
  HWND hwnd = ::CreateWindowExW(0, L"LISTBOX", L"", ListBoxStyle(props, params.style), params.left, params.top,
                                params.width, params.height, params.parent,
                                reinterpret_cast<HMENU>(static_cast<intptr_t>(params.control_id)),
                                ::GetModuleHandleW(nullptr), nullptr);
  if (hwnd == nullptr) return nullptr;
  auto* list = new ListBox(params, std::move(props));
  list->Attach(hwnd);
  list->brush_ = MakeSolidBrush(list->props_.BackColor, COLOR_BTNFACE);
  list->ApplyFont();
  // The control becomes the one holder of items and data, so both are taken out of props_ and the
  // moved-from vectors are cleared to a known empty state.
  const std::vector<std::string> items = std::move(list->props_.Items);
  const std::vector<int32_t> item_data = std::move(list->props_.ItemData);
  list->props_.Items.clear();
  list->props_.ItemData.clear();
  list->FillItems(items, item_data);
  // Must follow FillItems, because the selection is clamped against the number of items in the
  // control.
  list->ApplySelection(list->props_.CurrentSelection);
  ApplyBorderStyle(hwnd, list->props_.Border);
  return list;
}

void ListBox::ApplyFont() {
  font_ = MakeComponentFont(ByteView(props_.Font));
  ::SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(FontOrDefault(font_)), TRUE);
  // The system sets the height of its font's rows; the spacing goes on top of that.
  const LRESULT system_height = ::SendMessageW(hwnd(), LB_GETITEMHEIGHT, 0, 0);
  // On an error the last known height stays in use.
  if (system_height != LB_ERR) system_item_height_ = static_cast<int32_t>(system_height);
  ApplyItemHeight();
}

void ListBox::ApplyItemHeight() {
  // The height without spacing is kept rather than read back: a height the system
  // refused (above its limit) must not shift the next change.
  ::SendMessageW(hwnd(), LB_SETITEMHEIGHT, 0, MAKELPARAM(system_item_height_ + props_.RowSpacing, 0));
  ::InvalidateRect(hwnd(), nullptr, TRUE);
}

void ListBox::FillItems(const std::vector<std::string>& items, const std::vector<int32_t>& item_data) {
  ClearListItems(hwnd());
  for (size_t i = 0; i < items.size(); ++i) {
    const std::wstring text = WideFromGbk(items[i]);
    // A sorted list may insert anywhere, so the data goes to the returned position and not to i:
    // after "b", adding "a" returns 0. A negative result means that the item was not added, and
    // its data is skipped. Items beyond the end of item_data get none set.
    const LRESULT position = ::SendMessageW(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (position >= 0 && i < item_data.size()) {
      ::SendMessageW(hwnd(), LB_SETITEMDATA, static_cast<WPARAM>(position), static_cast<LPARAM>(item_data[i]));
    }
  }
}

void ListBox::ApplySelection(int32_t requested) {
  const bool multi = props_.MultiSelect != 0;
  // The clamped value is what is stored, and -1 passed to LB_SETCURSEL clears the selection.
  props_.CurrentSelection = ClampListSelection(requested, ListItemCount(hwnd()), multi);
  // An extended-selection list keeps its own selection; LB_SETCURSEL does not apply there.
  if (!multi) ::SendMessageW(hwnd(), LB_SETCURSEL, static_cast<WPARAM>(props_.CurrentSelection), 0);
}

// Reads in control order, as LiveItemData does, so entry i of both lists describes the same row
// even after sorting.
std::vector<std::string> ListBox::LiveItems() const {
  std::vector<std::string> items;
  const int32_t count = ListItemCount(hwnd());
  for (int32_t i = 0; i < count; ++i) items.push_back(ListItemText(hwnd(), i));
  return items;
}

std::vector<int32_t> ListBox::LiveItemData() const {
  std::vector<int32_t> data;
  const int32_t count = ListItemCount(hwnd());
  for (int32_t i = 0; i < count; ++i) {
    // The control keeps a pointer-sized value per item; the property holds its low 32 bits.
    data.push_back(static_cast<int32_t>(::SendMessageW(hwnd(), LB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
  }
  return data;
}

// True asks for the list to be re-created; false means that the change is already applied or
// stored, or that it was ignored.
bool ListBox::SetOwnProperty(int index, const PropertyValue& value) {
  const int32_t word = static_cast<int32_t>(value.word);
  // A style the system list box fixes at creation: changing it re-creates the list.
  const auto restyle = [&](int32_t& field) {
    // An unchanged flag must not cost a re-creation. A changed one is stored first, so that
    // PropertyBlock already carries the new style.
    if (field == AsFlag(value.word)) return false;
    field = AsFlag(value.word);
    return true;
  };
  switch (index) {
    case kListBoxBorder:
      props_.Border = std::clamp(word, 0, 5);
      ApplyBorderStyle(hwnd(), props_.Border);
      return false;
    case kListBoxSorted: return restyle(props_.Sorted);
    case kListBoxMultiColumn: return restyle(props_.MultiColumn);
    case kListBoxMultiSelect: return restyle(props_.MultiSelect);
    case kListBoxRowSpacing:
      props_.RowSpacing = ClampRowSpacing(word);
      ApplyItemHeight();
      return false;
    case kListBoxTextColor:
      props_.TextColor = value.word;
      ::InvalidateRect(hwnd(), nullptr, TRUE);
      return false;
    case kListBoxBackColor:
      props_.BackColor = value.word;
      // HandleReflected hands out this brush, so it has to change together with BackColor.
      brush_ = MakeSolidBrush(props_.BackColor, COLOR_BTNFACE);
      ::InvalidateRect(hwnd(), nullptr, TRUE);
      return false;
    case kListBoxFont:
      props_.Font = value.Bytes();
      ApplyFont();
      return false;
    case kListBoxCurrentSelection:
      // In multi-selection mode the write is ignored.
      if (props_.MultiSelect == 0) ApplySelection(word);
      return false;
    case kListBoxItems: {
      // The new items replace the live ones at once; the re-created list takes them over.
      std::vector<std::string> items;
      if (!DecodeListItems(ByteView(value.data, value.length), items)) return false;
      // The old item data goes with the old items, as the empty list attaches none to the new
      // ones.
      FillItems(items, {});
      return true;
    }
    case kListBoxItemData: {
      const int32_t count = ListItemCount(hwnd());
      // Stops at the last whole group of four bytes or at the last item, whichever comes first: 10
      // bytes set two items at most, and the two bytes left over are ignored.
      for (size_t i = 0; i + 4 <= value.length && static_cast<int32_t>(i / 4) < count; i += 4) {
        // The lowest byte comes first, so 01 02 00 00 gives 1 + 512 = 513. The top byte is widened
        // to unsigned before its shift, since shifting it by 24 as an int could reach the sign
        // bit.
        const uint32_t data = value.data[i] | (value.data[i + 1] << 8) | (value.data[i + 2] << 16) |
                              (static_cast<uint32_t>(value.data[i + 3]) << 24);
        ::SendMessageW(hwnd(), LB_SETITEMDATA, i / 4, static_cast<LPARAM>(data));
      }
      return true;
    }
    case kListBoxDataSource: props_.DataSource = value.Text(); return false;
    case kListBoxDataField: props_.DataField = value.Text(); return false;
    case kListBoxDataBindOption: props_.DataBindOption = AsFlag(value.word); return false;
    default: return false;
  }
}

void ListBox::GetOwnProperty(int index, PropertyValue& value) {
  switch (index) {
    case kListBoxBorder: value.word = static_cast<uint32_t>(props_.Border); break;
    case kListBoxSorted: value.word = static_cast<uint32_t>(props_.Sorted); break;
    case kListBoxMultiColumn: value.word = static_cast<uint32_t>(props_.MultiColumn); break;
    case kListBoxRowSpacing: value.word = static_cast<uint32_t>(props_.RowSpacing); break;
    case kListBoxTextColor: value.word = props_.TextColor; break;
    case kListBoxBackColor: value.word = props_.BackColor; break;
    case kListBoxFont: value.SetBytes(props_.Font); break;
    case kListBoxMultiSelect: value.word = static_cast<uint32_t>(props_.MultiSelect); break;
    // Asks the control, because a selection made by the user does not update props_.
    case kListBoxCurrentSelection: value.word = static_cast<uint32_t>(ListCurrentSelection(hwnd())); break;
    case kListBoxItems: value.SetBytes(EncodeListItems(LiveItems())); break;
    case kListBoxItemData: {
      std::vector<uint8_t> bytes;
      for (int32_t data : LiveItemData()) {
        const uint32_t word = static_cast<uint32_t>(data);
        // Writes the lowest byte first, the order the setter reads: 513 becomes 01 02 00 00.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(word >> shift));
      }
      value.SetBytes(std::move(bytes));
      break;
    }
    case kListBoxDataSource: value.SetText(props_.DataSource); break;
    case kListBoxDataField: value.SetText(props_.DataField); break;
    case kListBoxDataBindOption: value.word = static_cast<uint32_t>(props_.DataBindOption); break;
    default: break;
  }
}

std::vector<uint8_t> ListBox::PropertyBlock() const {
  ListBoxProperties current = props_;
  current.Items = LiveItems();
  current.ItemData = LiveItemData();
  // A multi-selection list keeps the stored value here.
  if (current.MultiSelect == 0) current.CurrentSelection = ListCurrentSelection(hwnd());
  return WriteListBoxProperties(current);
}

// Takes messages the control sends to its parent. False leaves the message unhandled and result
// untouched.
bool ListBox::HandleReflected(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  (void)lparam;
  if (message == WM_CTLCOLORLISTBOX) {
    HDC dc = reinterpret_cast<HDC>(wparam);
    ::SetTextColor(dc, ResolveColour(props_.TextColor, COLOR_WINDOWTEXT));
    ::SetBkColor(dc, ResolveColour(props_.BackColor, COLOR_BTNFACE));
    // The system paints the list background with the returned brush but does not take it over;
    // brush_ still owns it.
    result = reinterpret_cast<LRESULT>(brush_.get());
    return true;
  }
  if (message != WM_COMMAND) return false;
  // The high word of wparam carries the notification code, the low word the control's id.
  switch (HIWORD(wparam)) {
    case LBN_SELCHANGE: RaiseEvent(form_id(), unit_id(), kListBoxSelectionChanged); break;
    case LBN_DBLCLK: RaiseEvent(form_id(), unit_id(), kListBoxDoubleClicked); break;
    case LBN_SETFOCUS: RaiseEvent(form_id(), unit_id(), kCommonFocusGained); break;
    case LBN_KILLFOCUS: RaiseEvent(form_id(), unit_id(), kCommonFocusLost); break;
    default: return false;
  }
  result = 0;
  return true;
}

LRESULT ListBox::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Focus changes reach the frame through the list's own notifications, once.
  if (message == WM_SETFOCUS || message == WM_KILLFOCUS) return CallOriginal(message, wparam, lparam);
  // Other messages take the component's common path.
  return Component::HandleMessage(message, wparam, lparam);
}

}  // namespace quorvane
