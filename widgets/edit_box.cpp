/*
 * Wraps the system edit control, with an optional up-down control beside it, as a form component.
 * Create reads the property block, makes the window and applies what cannot be given as a style;
 * later changes arrive through SetOwnProperty. The text and selection live in the control and are
 * read back from it, while the other settings are kept in props_. Stored selection positions count
 * GBK bytes but the control counts UTF-16 units, so they are converted in both directions.
 */
#include "widgets/edit_box.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "app/binding/late_bound_system_function.h"
#include "text/gbk_text.h"
#include "widgets/component_style.h"
#include "text/window_text.h"

namespace quorvane {
namespace {

bool IsReadOnly(const EditBoxProperties& props) { return props.InputMode == 1; }
bool IsPassword(const EditBoxProperties& props) { return props.InputMode == 2; }

// Only the low byte counts: 0x002A gives an asterisk.
char PasswordCharacter(const EditBoxProperties& props) { return static_cast<char>(props.PasswordChar & 0xFF); }

// The up-down control class is registered once per process.
void RegisterUpDownClass() {
  // The static initialiser runs once, at the first spin button. Its result is not acted on: if
  // registration failed, creating the up-down fails and AttachSpin stops there.
  static const bool registered = [] {
    const auto init_common_controls =
        LateBoundSystemFunction<decltype(&::InitCommonControlsEx)>("comctl32.dll", "InitCommonControlsEx");
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_UPDOWN_CLASS};
    return init_common_controls != nullptr && init_common_controls(&controls) != FALSE;
  }();
  (void)registered;
}

}  // namespace

// Bits are only added to the given style, never removed. Scroll bars matter only for a multi-line
// box: 1 is horizontal, 2 vertical and 3 both.
DWORD EditBoxStyle(const EditBoxProperties& props, DWORD given) {
  DWORD style = given | WS_CHILD | WS_CLIPSIBLINGS;
  if (props.HideSelection == 0) style |= ES_NOHIDESEL;
  if (props.Multiline != 0) {
    style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // Without ES_AUTOHSCROLL a multi-line edit control wraps its lines, so this goes together with
    // the horizontal bar.
    if (props.ScrollBars == 1 || props.ScrollBars == 3) style |= ES_AUTOHSCROLL;
    if (props.ScrollBars == 1 || props.ScrollBars == 3) style |= WS_HSCROLL;
    if (props.ScrollBars == 2 || props.ScrollBars == 3) style |= WS_VSCROLL;
  } else {
    // Lets a single line scroll sideways; without it typing would stop at the box's width.
    style |= ES_AUTOHSCROLL;
  }
  if (props.Alignment == 1) style |= ES_CENTER;
  if (props.Alignment == 2) style |= ES_RIGHT;
  if (IsReadOnly(props)) style |= ES_READONLY;
  if (IsPassword(props)) style |= ES_PASSWORD;
  if (props.CaseConversion == 1) style |= ES_LOWERCASE;
  if (props.CaseConversion == 2) style |= ES_UPPERCASE;
  return style;
}

EditBox::EditBox(const ComponentCreateParams& params, EditBoxProperties props)
    : Component(kEditBoxType, params), props_(std::move(props)) {}

// Returns null when the property block cannot be read or the system refuses the window. The
// component object is made only after both have succeeded, so neither failure leaves anything to
// clean up.
Component* EditBox::Create(const ComponentCreateParams& params) {
  EditBoxProperties props;
  if (!ReadEditBoxProperties(params.property_block, props).ok()) return nullptr;
  // The content is given at creation, before EM_LIMITTEXT. That message limits only what the user
  // enters, so longer stored content is kept whole.
  HWND hwnd = ::CreateWindowExW(0, L"EDIT", WideFromGbk(props.Content).c_str(), EditBoxStyle(props, params.style),
                                params.left, params.top, params.width, params.height, params.parent,
                                reinterpret_cast<HMENU>(static_cast<intptr_t>(params.control_id)),
                                ::GetModuleHandleW(nullptr), nullptr);
  if (hwnd == nullptr) return nullptr;
  auto* edit = new EditBox(params, std::move(props));
  edit->Attach(hwnd);
  // The local props has been moved from by now, so the values are read from the component.
  const EditBoxProperties& p = edit->props_;
  edit->brush_ = MakeSolidBrush(p.BackColor, COLOR_BTNFACE);
  edit->ApplyFont();
  if (p.Multiline == 0) {
    ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ::SendMessageW(hwnd, EM_LIMITTEXT, static_cast<WPARAM>(std::max(p.MaxLength, 0)), 0);
  // The cast to BYTE stops sign extension: a character of 0x80 or more would otherwise become a
  // huge WPARAM.
  if (IsPassword(p)) ::SendMessageW(hwnd, EM_SETPASSWORDCHAR, static_cast<BYTE>(PasswordCharacter(p)), 0);
  // An up-down needs a single-line box, and AttachSpin reads the box's current visibility, so the
  // window must exist first.
  if (p.Multiline == 0 && p.SpinButton != 0) edit->AttachSpin(params.parent);
  edit->ApplySelection();
  ApplyBorderStyle(hwnd, p.Border);
  return edit;
}

// The control stores only the font's handle and does not own it, so font_ must keep the font alive
// while the box uses it.
void EditBox::ApplyFont() {
  font_ = MakeComponentFont(ByteView(props_.Font));
  ::SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(FontOrDefault(font_)), TRUE);
}

void EditBox::AttachSpin(HWND parent) {
  RegisterUpDownClass();
  // SpinButton 2 puts the arrows on the left of the box, 1 (and any other) on the right.
  const DWORD side = props_.SpinButton == 2 ? UDS_ALIGNLEFT : UDS_ALIGNRIGHT;
  // The up-down is a child of the form and not of the box, so it has to copy the box's visibility.
  const DWORD visible = (::GetWindowLongW(hwnd(), GWL_STYLE) & WS_VISIBLE) != 0 ? WS_VISIBLE : 0;
  // It is created with no size because setting the buddy aligns it to the box and sizes it, taking
  // the space from the box's width. UDS_SETBUDDYINT writes the position into the box as text,
  // without thousands separators.
  spin_.reset(::CreateWindowExW(0, UPDOWN_CLASSW, nullptr,
                                WS_CHILD | visible | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | side, 0, 0,
                                0, 0, parent, nullptr, ::GetModuleHandleW(nullptr), nullptr));
  // Without the arrows the box still works as a plain edit control.
  if (!spin_) return;
  ::SendMessageW(spin_.get(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(hwnd()), 0);
  ApplySpinRange();
}

void EditBox::ApplySpinRange() {
  // With no up-down the range simply stays in props_, where AttachSpin finds it if one is made
  // later.
  if (!spin_) return;
  ::SendMessageW(spin_.get(), UDM_SETRANGE32, static_cast<WPARAM>(props_.SpinMin), static_cast<LPARAM>(props_.SpinMax));
}

void EditBox::ApplySelection() {
  const int32_t start = props_.SelStart;
  // A zero or negative length selects nothing and puts the caret at the start.
  const int32_t end = props_.SelLength > 0 ? start + props_.SelLength : start;
  // A position past the text stays past it (the control clamps it), as a negative one stays -1.
  const std::string text = LiveText();
  const auto units = [&](int32_t bytes) -> WPARAM {
    if (bytes < 0) return static_cast<WPARAM>(bytes);
    if (static_cast<size_t>(bytes) > text.size()) return static_cast<WPARAM>(bytes);
    // For the text 中a, three GBK bytes, start 2 and length 1 give bytes 2 to 3, which become units
    // 1 to 2 and select the letter.
    return static_cast<WPARAM>(WideLengthOfGbkPrefix(text, static_cast<size_t>(bytes)));
  };
  ::SendMessageW(hwnd(), EM_SETSEL, units(start), static_cast<LPARAM>(units(end)));
  ::SendMessageW(hwnd(), EM_SCROLLCARET, 0, 0);
}

std::string EditBox::LiveText() const { return WindowText(hwnd()); }

// The reverse of the conversion in ApplySelection: for 中a with the letter selected, units 1 and 2
// come back as bytes 2 and 3. The positions are taken through pointers because the message's
// return value packs them into 16 bits each.
std::pair<uint32_t, uint32_t> EditBox::SelectionBytes() const {
  DWORD start = 0, end = 0;
  ::SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const int length = ::GetWindowTextLengthW(hwnd());
  std::wstring text(static_cast<size_t>(std::max(length, 0)) + 1, L'\0');
  // The reported length can exceed what is copied, so the string is cut to the count actually
  // received, which excludes the terminator.
  text.resize(static_cast<size_t>(std::max(::GetWindowTextW(hwnd(), text.data(), length + 1), 0)));
  return {static_cast<uint32_t>(GbkLengthOfWidePrefix(text, start)),
          static_cast<uint32_t>(GbkLengthOfWidePrefix(text, end))};
}

// Returns true only when the change needs a new window. Everything else is applied to the live
// control or just stored, and returns false.
bool EditBox::SetOwnProperty(int index, const PropertyValue& value) {
  const int32_t word = static_cast<int32_t>(value.word);
  // Styles the system edit control fixes at creation: the box is re-created with them.
  const auto restyle = [&](int32_t& field) {
    // An unchanged value returns false, so setting the same style again does not cost a new
    // window.
    if (field == word) return false;
    field = word;
    return true;
  };
  switch (index) {
    case kEditBoxContent:
      // The text goes only to the control; props_.Content is not updated, and readers use LiveText
      // instead.
      SetWindowGbkText(hwnd(), value.Text());
      return false;
    case kEditBoxBorder:
      props_.Border = std::clamp(word, 0, 5);
      ApplyBorderStyle(hwnd(), props_.Border);
      return false;
    case kEditBoxTextColor:
      props_.TextColor = value.word;
      ::InvalidateRect(hwnd(), nullptr, TRUE);
      return false;
    case kEditBoxBackColor:
      props_.BackColor = value.word;
      // The new brush must be in place before the repaint, since HandleReflected hands out brush_.
      brush_ = MakeSolidBrush(props_.BackColor, COLOR_BTNFACE);
      ::InvalidateRect(hwnd(), nullptr, TRUE);
      return false;
    case kEditBoxFont:
      props_.Font = value.Bytes();
      ApplyFont();
      return false;
    case kEditBoxMaxLength:
      // Zero lifts the limit to the control's own maximum, and negative values are treated the
      // same way.
      props_.MaxLength = std::max(word, 0);
      ::SendMessageW(hwnd(), EM_LIMITTEXT, static_cast<WPARAM>(props_.MaxLength), 0);
      return false;
    case kEditBoxHideSelection: return restyle(props_.HideSelection);
    case kEditBoxMultiline: return restyle(props_.Multiline);
    case kEditBoxScrollBars: return restyle(props_.ScrollBars);
    case kEditBoxAlignment: return restyle(props_.Alignment);
    case kEditBoxSpinButton: return restyle(props_.SpinButton);
    case kEditBoxInputMode:
      // The mode is stored first because both messages below derive their values from it. This way
      // read-only and password modes switch without a new window.
      props_.InputMode = word;
      ::SendMessageW(hwnd(), EM_SETREADONLY, IsReadOnly(props_) ? TRUE : FALSE, 0);
      // Password character 0 shows the text in the clear.
      ::SendMessageW(hwnd(), EM_SETPASSWORDCHAR, IsPassword(props_) ? static_cast<BYTE>(PasswordCharacter(props_)) : 0,
                     0);
      ::InvalidateRect(hwnd(), nullptr, TRUE);
      return false;
    case kEditBoxPasswordChar: {
      const std::string text = value.Text();
      // Only the first byte of the text is used, and going through uint8_t keeps it in 0 to 255.
      // An empty text gives 0.
      props_.PasswordChar = static_cast<int16_t>(text.empty() ? 0 : static_cast<uint8_t>(text[0]));
      // In other modes the character is only stored; it takes effect when the input mode becomes
      // 2.
      if (IsPassword(props_)) {
        ::SendMessageW(hwnd(), EM_SETPASSWORDCHAR, static_cast<BYTE>(PasswordCharacter(props_)), 0);
        ::InvalidateRect(hwnd(), nullptr, TRUE);
      }
      return false;
    }
    case kEditBoxCaseConversion: {
      // The case styles are among the few an edit control takes after creation.
      props_.CaseConversion = word;
      const DWORD case_bits = ES_LOWERCASE | ES_UPPERCASE;
      // Both case bits are cleared first, so changing from lower to upper case does not leave the
      // two set together.
      const DWORD kept = static_cast<DWORD>(::GetWindowLongW(hwnd(), GWL_STYLE)) & ~case_bits;
      const DWORD added = word == 1 ? ES_LOWERCASE : word == 2 ? ES_UPPERCASE : 0;
      ::SetWindowLongW(hwnd(), GWL_STYLE, static_cast<LONG>(kept | added));
      return false;
    }
    case kEditBoxSpinMin:
    case kEditBoxSpinMax:
      (index == kEditBoxSpinMin ? props_.SpinMin : props_.SpinMax) = word;
      ApplySpinRange();
      return false;
    case kEditBoxSelStart:
    case kEditBoxSelLength: {
      // The user may have moved the selection, so the part not being set is read from the control.
      // With bytes 2 to 5 selected, setting the start to 4 keeps the length 3 and selects 4 to 7.
      const auto [start, end] = SelectionBytes();
      props_.SelStart = index == kEditBoxSelStart ? word : static_cast<int32_t>(start);
      props_.SelLength = index == kEditBoxSelLength ? word : static_cast<int32_t>(end - start);
      ApplySelection();
      return false;
    }
    case kEditBoxSelText:
      ::SendMessageW(hwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(WideFromGbk(value.Text()).c_str()));
      return false;
    case kEditBoxDataSource: props_.DataSource = value.Text(); return false;
    case kEditBoxDataField: props_.DataField = value.Text(); return false;
    default: return false;
  }
}

void EditBox::GetOwnProperty(int index, PropertyValue& value) {
  uint32_t start = 0, end = 0;
  // The selection is fetched only for the properties that need it, as each fetch copies the whole
  // text.
  if (index == kEditBoxSelStart || index == kEditBoxSelLength || index == kEditBoxSelText) {
    std::tie(start, end) = SelectionBytes();
  }
  switch (index) {
    case kEditBoxContent: value.SetText(LiveText()); break;
    case kEditBoxBorder: value.word = static_cast<uint32_t>(props_.Border); break;
    case kEditBoxTextColor: value.word = props_.TextColor; break;
    case kEditBoxBackColor: value.word = props_.BackColor; break;
    case kEditBoxFont: value.SetBytes(props_.Font); break;
    case kEditBoxHideSelection: value.word = static_cast<uint32_t>(props_.HideSelection); break;
    case kEditBoxMaxLength: value.word = static_cast<uint32_t>(props_.MaxLength); break;
    case kEditBoxMultiline: value.word = static_cast<uint32_t>(props_.Multiline); break;
    case kEditBoxScrollBars: value.word = static_cast<uint32_t>(props_.ScrollBars); break;
    case kEditBoxAlignment: value.word = static_cast<uint32_t>(props_.Alignment); break;
    case kEditBoxInputMode: value.word = static_cast<uint32_t>(props_.InputMode); break;
    case kEditBoxPasswordChar:
      // Character 0 means none and is reported as an empty text, the reverse of how SetOwnProperty
      // stores it.
      value.SetText(PasswordCharacter(props_) != '\0' ? std::string(1, PasswordCharacter(props_)) : std::string());
      break;
    case kEditBoxCaseConversion: value.word = static_cast<uint32_t>(props_.CaseConversion); break;
    case kEditBoxSpinButton: value.word = static_cast<uint32_t>(props_.SpinButton); break;
    case kEditBoxSpinMin: value.word = static_cast<uint32_t>(props_.SpinMin); break;
    case kEditBoxSpinMax: value.word = static_cast<uint32_t>(props_.SpinMax); break;
    case kEditBoxSelStart: value.word = start; break;
    case kEditBoxSelLength: value.word = end - start; break;
    case kEditBoxSelText: {
      const std::string text = LiveText();
      // Both ends are held within the text, because substr throws when its start lies past the
      // end.
      const size_t from = std::min<size_t>(start, text.size());
      value.SetText(text.substr(from, std::min<size_t>(end, text.size()) - from));
      break;
    }
    case kEditBoxDataSource: value.SetText(props_.DataSource); break;
    case kEditBoxDataField: value.SetText(props_.DataField); break;
    default: break;
  }
}

// Works on a copy of props_ and replaces the text and selection with the live ones, so the block
// describes the box as the user left it.
std::vector<uint8_t> EditBox::PropertyBlock() const {
  EditBoxProperties current = props_;
  current.Content = LiveText();
  const auto [start, end] = SelectionBytes();
  current.SelStart = static_cast<int32_t>(start);
  current.SelLength = static_cast<int32_t>(end - start);
  return WriteEditBoxProperties(current);
}

// Claims Return only where it can insert a line break: in a multi-line box that is not read-only.
bool EditBox::WantsKey(WPARAM key) const {
  return key == VK_RETURN && props_.Multiline != 0 && !IsReadOnly(props_);
}

// Answers the colour request that the control sends to its parent. The text colours cover the
// character cells and the returned brush fills the rest, so both use the same background colour.
bool EditBox::HandleReflected(UINT message, WPARAM wparam, LPARAM, LRESULT& result) {
  // A read-only or disabled edit control asks with WM_CTLCOLORSTATIC instead.
  if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC) return false;
  HDC dc = reinterpret_cast<HDC>(wparam);
  ::SetTextColor(dc, ResolveColour(props_.TextColor, COLOR_WINDOWTEXT));
  ::SetBkColor(dc, ResolveColour(props_.BackColor, COLOR_BTNFACE));
  // The brush is lent, not given: brush_ keeps ownership and must outlive the painting.
  result = reinterpret_cast<LRESULT>(brush_.get());
  return true;
}

// Keeps the up-down in step with the box, since as a sibling window it is not shown, enabled or
// destroyed along with it. Each message still goes on to the base class.
LRESULT EditBox::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SHOWWINDOW:
      // SW_SHOWNA shows the arrows without activating them, so the focus does not move.
      if (spin_) ::ShowWindow(spin_.get(), wparam != 0 ? SW_SHOWNA : SW_HIDE);
      break;
    case WM_ENABLE:
      if (spin_) ::EnableWindow(spin_.get(), static_cast<BOOL>(wparam));
      break;
    case WM_DESTROY:
      // The form may already have destroyed the up-down as its own child.
      if (spin_ && !::IsWindow(spin_.get())) spin_.release();
      // Destroys an up-down that still exists. If its window was already gone, the handle was
      // released above and this does nothing, which avoids destroying it twice.
      spin_.reset();
      break;
    default: break;
  }
  return Component::HandleMessage(message, wparam, lparam);
}

}  // namespace quorvane
