/*
 * Implements an owner-drawn button on top of the system BUTTON control. Create reads the property
 * block, makes the window with an ordinary button type, then notes that type in flags and switches
 * the control to owner drawing, so check, default and hover state live in this object rather than
 * in the control. Window messages and property writes change that state and invalidate the window;
 * the reflected draw request then gathers it all in Paint. Raised events can destroy the button,
 * so event calls come last or are followed by a check that the object still exists.
 */
#include "widgets/super_btn.h"

#include <memory>

#include "text/gbk_text.h"
#include "template/component_type_id.h"
#include "app/live_windows/frame_link.h"
#include "widgets/component_style.h"
#include "picture/picture_drawing.h"
#include "widgets/super_btn_layout.h"
#include "widgets/super_btn_paint.h"
#include "widgets/super_btn_property_rules.h"
#include "text/window_text.h"

namespace quorvane {
namespace {

// Covers one bit more than BS_TYPEMASK; these bits are cleared before BS_OWNERDRAW goes in, so no
// remnant of the old type mixes with it.
constexpr LONG kButtonTypeBits = 0x1F;

// Reads the word as signed, so 0xFFFFFFFF arrives as -1 when a choice is clamped.
int32_t Int(const PropertyValue& value) { return static_cast<int32_t>(value.word); }

COLORREF LightenedFace() { return LightenColour(::GetSysColor(COLOR_BTNFACE), kHoverLighten); }

// A stored colour as it shows now: the sentinels stand for system colours.
COLORREF ShownColour(uint32_t colour, int system_index) {
  // The lightened-face sentinel has to be caught before ResolveColour, which is given only a plain
  // system colour index to fall back on.
  return colour == kLightenedFaceColour ? LightenedFace() : ResolveColour(colour, system_index);
}

// Lends the bytes without copying them: the pointer holds only until the property is written again
// or the button goes. An empty vector gives null and length 0.
void BorrowBytes(const std::vector<uint8_t>& bytes, PropertyValue& value) {
  value.data = bytes.empty() ? nullptr : bytes.data();
  value.length = bytes.size();
}

}  // namespace

SuperBtn::SuperBtn(const ComponentCreateParams& params, SuperBtnProperties props)
    : Component(kSuperBtnType, params), props_(std::move(props)), design_mode_(params.design_mode) {}

// Decodes the properties, prepares pictures and sounds, then makes the window. The unique_ptr
// frees the object if the window cannot be made; after release the window's lifetime governs it.
Component* SuperBtn::Create(const ComponentCreateParams& params) {
  SuperBtnProperties props;
  // Stored choices are taken as they stand (only a written one is clamped): a BtnStyle of 3
  // is flat but not XP, a DefaultStyle of 2 makes no default push button.
  if (!ReadSuperBtnProperties(params.property_block, props).ok()) return nullptr;
  std::unique_ptr<SuperBtn> button(new SuperBtn(params, std::move(props)));
  DWORD style = params.style;
  // The check box wins: with CheckBox set, DefaultStyle is not looked at, even if it is 1.
  if (button->props_.CheckBox != 0) {
    button->checked_ = button->props_.Checked != 0;
    style |= BS_CHECKBOX;
  } else if (button->props_.DefaultStyle == 1) {
    button->default_button_ = true;
    style |= BS_DEFPUSHBUTTON;
  }
  // No redraw is requested because there is no window yet.
  button->PreparePicture(StateSlot::kOut, false);
  button->PreparePicture(StateSlot::kIn, false);
  button->PreparePicture(StateSlot::kDisabled, false);
  button->over_sound_ = ShareWaveBytes(button->props_.OverSound);
  button->click_sound_ = ShareWaveBytes(button->props_.ClickSound);

  HWND hwnd = ::CreateWindowExW(0, L"BUTTON", WideFromGbk(button->props_.caption).c_str(), style | WS_CHILD | WS_CLIPSIBLINGS,
                                params.left, params.top, params.width, params.height, params.parent,
                                reinterpret_cast<HMENU>(static_cast<intptr_t>(params.control_id)),
                                ::GetModuleHandleW(nullptr), nullptr);
  if (hwnd == nullptr) return nullptr;
  SuperBtn* live = button.release();  // from here on it lives as long as its window
  // Attach has to come first, since the steps after it reach the window through hwnd().
  live->Attach(hwnd);
  live->TakeStyleBack();
  live->ApplyFont();
  if (!live->props_.ToolTip.empty()) live->tooltip_.SetText(hwnd, live->props_.ToolTip);
  return live;
}

// Moves the button type from the window style into the flags, then makes the control owner-drawn.
// A window created with BS_CHECKBOX gives check_box_ true and default_button_ false. Call it once
// only, while the original type is still in the style: a second call would read BS_OWNERDRAW and
// clear both flags.
void SuperBtn::TakeStyleBack() {
  const LONG style = ::GetWindowLongW(hwnd(), GWL_STYLE);
  const LONG type = style & BS_TYPEMASK;
  check_box_ = type == BS_CHECKBOX;
  default_button_ = type == BS_DEFPUSHBUTTON;
  ::SetWindowLongW(hwnd(), GWL_STYLE, (style & ~kButtonTypeBits) | BS_OWNERDRAW);
  // A window not shown yet (always so while the button is being created) has no frame on
  // the screen to bring up to date; the frame-changed round trip is saved there.
  if (::IsWindowVisible(hwnd())) {
    ::SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

ButtonColours SuperBtn::DisplayColours() const {
  // Taken at every paint, so a change of the system's colours shows at the next one.
  ButtonColours shown;
  // System colours replace the stored ones only for display; props_ keeps its colours, so they
  // return when DefaultColor is switched off.
  if (props_.DefaultColor != 0) {
    shown.fg_out = shown.fg_in = shown.fg_focus = ::GetSysColor(COLOR_BTNTEXT);
    shown.bk_out = shown.bk_focus = ::GetSysColor(COLOR_BTNFACE);
    shown.bk_in = LightenedFace();
    return shown;
  }
  shown.fg_out = ShownColour(props_.FgColorOut, COLOR_BTNTEXT);
  shown.bk_out = ShownColour(props_.BkColorOut, COLOR_BTNFACE);
  shown.fg_in = ShownColour(props_.FgColorIn, COLOR_BTNTEXT);
  shown.bk_in = ShownColour(props_.BkColorIn, COLOR_BTNFACE);
  shown.fg_focus = ShownColour(props_.FgColorFocus, COLOR_BTNTEXT);
  shown.bk_focus = ShownColour(props_.BkColorFocus, COLOR_BTNFACE);
  return shown;
}

// Decodes the slot's bytes and applies its transparent colour. The colour is worked into the keyed
// picture, so a change of either the bytes or the colour means calling this again.
void SuperBtn::PreparePicture(StateSlot slot, bool redraw) {
  const std::vector<uint8_t>* bytes = &props_.PicOut;
  uint32_t key = props_.TransColorOut;
  if (slot == StateSlot::kIn) {
    bytes = &props_.PicIn;
    key = props_.TransColorIn;
  } else if (slot == StateSlot::kDisabled) {
    bytes = &props_.PicDisabled;
    key = props_.TransColorDisabled;
  }
  std::optional<KeyedPicture>& target = pictures_[static_cast<size_t>(slot)];
  const std::unique_ptr<DrawablePicture> picture = DrawablePicture::FromBytes(ByteView(*bytes));
  // Bytes that give no picture, such as those of a removed one, empty the slot, and Paint then
  // passes null for it.
  if (!picture) {
    target.reset();
  } else {
    std::optional<KeyedPicture> keyed = KeyedPicture::Make(*picture, key);
    if (!keyed) return;  // the slot keeps its previous picture
    target = std::move(keyed);
  }
  if (redraw) Invalidate(true);
}

// Sets the font on the window and keeps the same one in font_, which Paint draws with.
void SuperBtn::ApplyFont() {
  UniqueGdiObject fresh = MakeComponentFont(ByteView(props_.font));
  ::SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(FontOrDefault(fresh)), TRUE);
  font_ = std::move(fresh);  // the previous font goes only after the window has let it go
}

// StandardSound replaces both the hover and the click sound, and is read at each call, so a change
// counts from the next sound on.
void SuperBtn::PlaySound(const WaveBytes& sound) const {
  if (props_.StandardSound != 0) {
    PlayBuiltinClick();
  } else {
    PlayWaveBytes(sound);
  }
}

void SuperBtn::Invalidate(bool erase) const {
  // The null test matters: InvalidateRect with a null window would repaint every window on the
  // screen.
  if (hwnd() != nullptr) ::InvalidateRect(hwnd(), nullptr, erase ? TRUE : FALSE);
}

// Collects the button's state into one description for PaintSuperBtn. The picture pointers lead
// into pictures_, so the description must not outlive this call.
void SuperBtn::Paint(HDC dc, const RECT& item, UINT item_state) {
  SuperBtnPaint paint;
  paint.state.focused = (item_state & ODS_FOCUS) != 0;
  paint.state.disabled = (item_state & ODS_DISABLED) != 0;
  // A ticked check box is drawn as held down, even when the mouse is not pressing it.
  paint.state.pressed = (item_state & ODS_SELECTED) != 0 || (check_box_ && checked_);
  paint.state.hover = hover_;
  paint.state.check_box = check_box_;
  paint.btn_style = props_.BtnStyle;
  paint.draw_border = props_.DrawBorder != 0;
  paint.draw_focus = props_.DrawFocus != 0;
  paint.default_button = default_button_;
  paint.align_style = props_.AlignStyle;
  paint.press_offset = PressOffset(props_.PressStyle);
  paint.colours = DisplayColours();
  for (size_t i = 0; i < pictures_.size(); ++i) paint.pictures[i] = pictures_[i] ? &*pictures_[i] : nullptr;
  paint.caption = props_.caption;
  paint.font = FontOrDefault(font_);
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  paint.client_width = client.right - client.left;
  PaintSuperBtn(dc, item, paint);
}

void SuperBtn::OnMouseMove(WPARAM wparam, LPARAM lparam) {
  // The casts to short keep the sign. While the mouse is captured, positions left of or above the
  // button are negative: 0xFFFB must become -5, not 65531.
  POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  ::ClientToScreen(hwnd(), &point);
  // A move with the left button held does not start hovering, but a hover already begun is still
  // followed, so dragging off the button ends it.
  if (!IsFlat() || ((wparam & MK_LBUTTON) != 0 && !hover_)) return;
  // With the mouse captured, moves arrive from outside the button as well, so the window really
  // under the pointer decides.
  if (::WindowFromPoint(point) != hwnd()) {
    ClearHover();
    return;
  }
  // Passed only on arrival, so the sound plays once per visit and not at every move.
  if (hover_) return;
  hover_ = true;
  Invalidate(true);
  PlaySound(over_sound_);
  // A leave request is used up by one WM_MOUSELEAVE, so each new hover has to ask again.
  TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd(), 0};
  ::TrackMouseEvent(&track);
}

void SuperBtn::ClearHover() {
  // Does nothing for the 3D style, which is why SetOwnProperty resets hover_ itself when BtnStyle
  // changes to it.
  if (!IsFlat() || !hover_) return;
  hover_ = false;
  Invalidate(true);
}

void SuperBtn::OnClicked() {
  PlaySound(click_sound_);
  if (check_box_) {
    // Flipped before the event is raised, so the handler already reads the new state.
    // props_.Checked stays as it was; GetOwnProperty and PropertyBlock take the live value.
    checked_ = !checked_;
    Invalidate(true);
  }
  RaiseEvent(form_id(), unit_id(), 0);  // last: the handler may destroy this button
}

void SuperBtn::HandOnFocus() {
  HWND parent = ::GetParent(hwnd());
  // The search wraps round and can come back to this button when there is no other tab stop; the
  // focus then goes to the parent.
  HWND next = parent != nullptr ? ::GetNextDlgTabItem(parent, hwnd(), FALSE) : nullptr;
  ::SetFocus(next != nullptr && next != hwnd() ? next : parent);
}

// Handles the messages a control sends to its parent once they are passed back here. True means
// handled, with the answer in result.
bool SuperBtn::HandleReflected(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      Paint(item->hDC, item->rcItem, item->itemState);
      result = TRUE;
      return true;
    }
    case WM_COMMAND:
      if (HIWORD(wparam) != BN_CLICKED) return false;
      // Set before OnClicked, after which this button may no longer exist.
      result = 0;
      OnClicked();
      return true;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      // An empty brush leaves the background unpainted. Being a stock object, it needs no
      // deletion.
      result = reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
      return true;
    default: return false;
  }
}

LRESULT SuperBtn::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // Copied up front because hwnd() must not be called on a destroyed object; StillMapsTo needs the
  // handle after the base class has run its events.
  HWND self = hwnd();
  switch (message) {
    case WM_MOUSEMOVE: {
      const LRESULT result = Component::HandleMessage(message, wparam, lparam);
      if (StillMapsTo(self, this)) OnMouseMove(wparam, lparam);
      return result;
    }
    case WM_MOUSELEAVE: ClearHover(); break;
    case WM_CANCELMODE: ClearHover(); break;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) ClearHover();
      break;
    case WM_SETFOCUS: {
      const LRESULT result = CallOriginal(message, wparam, lparam);
      (void)RaiseCommonEvent(message, wparam, lparam);  // last: nothing of this button follows
      return result;
    }
    case WM_KILLFOCUS: {
      const LRESULT result = CallOriginal(message, wparam, lparam);
      // Hover ends before the event is raised, since no member may be touched afterwards.
      ClearHover();
      (void)RaiseCommonEvent(message, wparam, lparam);  // last: nothing of this button follows
      return result;
    }
    case WM_ENABLE: {
      const LRESULT result = Component::HandleMessage(message, wparam, lparam);
      if (wparam == FALSE && StillMapsTo(self, this)) {
        ClearHover();
        HandOnFocus();  // last: the focus events it raises may destroy this button
      }
      return result;
    }
    case WM_GETDLGCODE: {
      // The dialog manager reads these two flags to find the default button and move that role
      // about. The control's own answer is stripped of them, and default_button_ decides which one
      // is reported.
      const LRESULT base = CallOriginal(message, wparam, lparam) & ~(DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
      return base | (default_button_ ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    }
    // The dialog manager sends this to move the default role. BS_DEFPUSHBUTTON sets
    // default_button_, BS_PUSHBUTTON clears it, other types leave it alone. The control itself is
    // handed BS_OWNERDRAW instead of the type, or it would go back to painting itself.
    case BM_SETSTYLE: {
      const WPARAM type = wparam & BS_TYPEMASK;
      if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) default_button_ = type == BS_DEFPUSHBUTTON;
      return CallOriginal(message, (wparam & ~static_cast<WPARAM>(kButtonTypeBits)) | BS_OWNERDRAW, lparam);
    }
    case BM_SETCHECK:
      if (!check_box_) break;
      // There is no third state: BST_INDETERMINATE counts as checked.
      checked_ = wparam == BST_CHECKED || wparam == BST_INDETERMINATE;
      Invalidate(true);
      return 0;
    case BM_GETCHECK: return checked_ ? BST_CHECKED : BST_UNCHECKED;
    default: break;
  }
  return Component::HandleMessage(message, wparam, lparam);
}

// Shows each message to the tooltip and returns false whatever it was.
bool SuperBtn::PreTranslate(MSG& msg) {
  tooltip_.EnsureCreated(hwnd());
  tooltip_.Relay(msg);
  return false;
}

// Stores one property and brings whatever depends on it up to date. Cases that break fall through
// to the repaint at the end; those that return early need none or have done it. True comes back
// only for a changed CheckBox and for DefaultStyle: Create turns both into window styles, and the
// live check_box_ and default_button_ are not changed here.
bool SuperBtn::SetOwnProperty(int index, const PropertyValue& value) {
  const int32_t word = ClampSuperBtnChoice(index, Int(value));
  switch (index) {
    case kSuperBtnBtnStyle:
      props_.BtnStyle = word;
      if (!IsFlat()) hover_ = false;
      break;
    case kSuperBtnCheckBox: {
      // Both sides are reduced to 0 or 1, so writing 1 over a stored 5 is no change and returns
      // false.
      const int32_t fresh = word != 0 ? 1 : 0;
      if (fresh == (props_.CheckBox != 0 ? 1 : 0)) return false;
      props_.CheckBox = fresh;
      return true;
    }
    case kSuperBtnChecked:
      props_.Checked = word != 0 ? 1 : 0;
      checked_ = props_.Checked != 0;
      break;
    case kSuperBtnAlignStyle: props_.AlignStyle = word; break;
    case kSuperBtnPressStyle: props_.PressStyle = word; break;
    case kSuperBtnDrawBorder: props_.DrawBorder = word; break;
    case kSuperBtnDrawFocus: props_.DrawFocus = word; break;
    case kSuperBtnDefaultColor: props_.DefaultColor = word; break;
    case kSuperBtnPicOut: props_.PicOut = value.Bytes(); PreparePicture(StateSlot::kOut, false); break;
    case kSuperBtnTransColorOut: props_.TransColorOut = value.word; PreparePicture(StateSlot::kOut, false); break;
    case kSuperBtnPicIn: props_.PicIn = value.Bytes(); PreparePicture(StateSlot::kIn, false); break;
    case kSuperBtnTransColorIn: props_.TransColorIn = value.word; PreparePicture(StateSlot::kIn, false); break;
    case kSuperBtnPicDisabled:
      props_.PicDisabled = value.Bytes();
      PreparePicture(StateSlot::kDisabled, false);
      break;
    case kSuperBtnTransColorDisabled:
      props_.TransColorDisabled = value.word;
      PreparePicture(StateSlot::kDisabled, false);
      break;
    case kSuperBtnFont: props_.font = value.Bytes(); ApplyFont(); break;
    case kSuperBtnCaption:
      props_.caption = value.Text();
      SetWindowGbkText(hwnd(), props_.caption);
      break;
    case kSuperBtnFgColorOut:
    case kSuperBtnBkColorOut:
    case kSuperBtnFgColorIn:
    case kSuperBtnBkColorIn:
    case kSuperBtnFgColorFocus:
    case kSuperBtnBkColorFocus: {
      // Indexed by distance from FgColorOut, so the six constants must be consecutive and in this
      // order: BkColorIn, three further on, picks the fourth entry.
      uint32_t* fields[] = {&props_.FgColorOut, &props_.BkColorOut, &props_.FgColorIn,
                            &props_.BkColorIn,  &props_.FgColorFocus, &props_.BkColorFocus};
      *fields[index - kSuperBtnFgColorOut] = value.word;
      // While DefaultColor is on the stored colours are not shown, so no repaint is needed.
      if (props_.DefaultColor != 0) return false;
      break;
    }
    case kSuperBtnStandardSound: props_.StandardSound = word; return false;
    case kSuperBtnOverSound:
      props_.OverSound = value.Bytes();
      // PlaySound is given over_sound_, not the property bytes, so it has to be remade with them.
      over_sound_ = ShareWaveBytes(props_.OverSound);
      return false;
    case kSuperBtnClickSound:
      props_.ClickSound = value.Bytes();
      click_sound_ = ShareWaveBytes(props_.ClickSound);
      return false;
    case kSuperBtnToolTip:
      props_.ToolTip = value.Text();
      tooltip_.SetText(hwnd(), props_.ToolTip);
      return false;
    case kSuperBtnDefaultStyle:
      props_.DefaultStyle = word;
      Invalidate(false);
      return true;
    default: return false;
  }
  Invalidate(false);
  return false;
}

// Byte properties are lent, not copied. An unknown index leaves value untouched.
void SuperBtn::GetOwnProperty(int index, PropertyValue& value) {
  const auto word = [&value](int32_t v) { value.word = static_cast<uint32_t>(v); };
  switch (index) {
    case kSuperBtnBtnStyle: word(props_.BtnStyle); break;
    case kSuperBtnCheckBox: word(props_.CheckBox); break;
    // Design mode reports the stored setting, a running program the current tick.
    case kSuperBtnChecked: word(design_mode_ ? props_.Checked : (checked_ ? 1 : 0)); break;
    case kSuperBtnAlignStyle: word(props_.AlignStyle); break;
    case kSuperBtnPressStyle: word(props_.PressStyle); break;
    case kSuperBtnDrawBorder: word(props_.DrawBorder); break;
    case kSuperBtnDrawFocus: word(props_.DrawFocus); break;
    case kSuperBtnPicOut: BorrowBytes(props_.PicOut, value); break;
    case kSuperBtnTransColorOut: value.word = props_.TransColorOut; break;
    case kSuperBtnPicIn: BorrowBytes(props_.PicIn, value); break;
    case kSuperBtnTransColorIn: value.word = props_.TransColorIn; break;
    case kSuperBtnPicDisabled: BorrowBytes(props_.PicDisabled, value); break;
    case kSuperBtnTransColorDisabled: value.word = props_.TransColorDisabled; break;
    case kSuperBtnFont: BorrowBytes(props_.font, value); break;
    case kSuperBtnCaption: value.SetText(props_.caption); break;
    case kSuperBtnDefaultColor: word(props_.DefaultColor); break;
    case kSuperBtnFgColorOut: value.word = props_.FgColorOut; break;
    case kSuperBtnBkColorOut: value.word = props_.BkColorOut; break;
    case kSuperBtnFgColorIn: value.word = props_.FgColorIn; break;
    case kSuperBtnBkColorIn:
      // A reader gets the actual colour in place of the sentinel; PropertyBlock still writes the
      // sentinel, so the link to the system colour survives saving.
      value.word = props_.BkColorIn == kLightenedFaceColour ? LightenedFace() : props_.BkColorIn;
      break;
    case kSuperBtnFgColorFocus: value.word = props_.FgColorFocus; break;
    case kSuperBtnBkColorFocus: value.word = props_.BkColorFocus; break;
    case kSuperBtnStandardSound: word(props_.StandardSound); break;
    case kSuperBtnOverSound: BorrowBytes(props_.OverSound, value); break;
    case kSuperBtnClickSound: BorrowBytes(props_.ClickSound, value); break;
    case kSuperBtnToolTip: value.SetText(props_.ToolTip); break;
    case kSuperBtnDefaultStyle: word(props_.DefaultStyle); break;
    default: break;
  }
}

// Works on a copy, so saving does not alter props_. Outside design mode the live tick goes in: a
// check box created with Checked 0 and clicked once is written with 1.
std::vector<uint8_t> SuperBtn::PropertyBlock() const {
  SuperBtnProperties current = props_;
  if (!design_mode_) current.Checked = checked_ ? 1 : 0;
  return WriteSuperBtnProperties(current);
}

}  // namespace quorvane
