/*
 * Runs a form's system window from its creation out of a property block to its destruction. Create
 * turns the properties into window styles and attaches the new object; after that, messages arrive
 * in HandleMessage, which first offers child notifications to the component concerned and then
 * deals with closing, activation, cursor and painting. Keyboard and drag input comes earlier,
 * through PreTranslate. Loaded units and type flags are asked of the frame through NotifyFrame
 * when needed. Raised events can delete the form, so paths that go on using members afterwards
 * check StillMapsTo first.
 */
#include "app/live_windows/form_window.h"

#include "text/gbk_text.h"

#include <algorithm>

#include "app/state/application_state.h"
#include "handles/gdi_scope.h"
#include "handles/unique_handle.h"
#include "app/state/loaded_window_set.h"
#include "template/focus_order.h"
#include "app/live_windows/form_background.h"
#include "app/live_windows/frame_link.h"
#include "app/live_windows/pointer_maker.h"
#include "app/live_windows/window_builder.h"
#include "picture/icon_file.h"
#include "picture/picture_drawing.h"

namespace quorvane {
namespace {

const ComponentTypeDescriptor* TypeOf(ComponentTypeId type) {
  return reinterpret_cast<const ComponentTypeDescriptor*>(NotifyFrame(kNotifyTypeDescriptor, static_cast<intptr_t>(type)));
}

// A type without a descriptor counts as having no flags, so callers need no null check.
uint32_t TypeFlags(ComponentTypeId type) {
  const ComponentTypeDescriptor* descriptor = TypeOf(type);
  return descriptor != nullptr ? descriptor->flags : 0;
}

LoadedWindow* LoadedFormOf(UnitId form_id) {
  auto* set = reinterpret_cast<LoadedWindowSet*>(NotifyFrame(kNotifyLoadedWindowSet));
  return set != nullptr ? set->Find(form_id) : nullptr;
}

Component* LiveComponent(const LoadedUnit& unit) { return static_cast<Component*>(unit.live_object); }

bool IsTopLevel(HWND hwnd) { return (::GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) == 0; }

bool ModifierHeld() {
  return ::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_SHIFT) < 0 || ::GetKeyState(VK_MENU) < 0;
}

// The component whose window is `hwnd`, or whose window is `hwnd`'s parent.
Component* ComponentAt(HWND hwnd) {
  // Looking one level up finds the owner when a control has an inner window, such as the edit
  // field inside a combo box. Deeper descendants are not resolved.
  if (hwnd == nullptr) return nullptr;
  if (Component* component = Component::FromHandle(hwnd)) return component;
  return Component::FromHandle(::GetParent(hwnd));
}

// The caller owns the returned icon and must destroy it. Empty bytes, a file with no usable image
// and a cursor file give nullptr.
HICON IconFromBytes(const std::vector<uint8_t>& bytes, int size) {
  if (bytes.empty()) return nullptr;
  // One image of the file, scaled by the system to the size asked for.
  const std::optional<IconImageChoice> choice = ChooseIconImage(ByteView(bytes));
  if (!choice || choice->cursor) return nullptr;
  std::vector<uint8_t> resource = IconResourceBytes(*choice);
  return ::CreateIconFromResourceEx(resource.data(), static_cast<DWORD>(resource.size()), TRUE, 0x00030000,
                                    size, size, 0);
}

}  // namespace

// Border 0 gives no frame or title bar, whatever the caption says. Border 3 with an empty caption
// and ControlBox 1 gives WS_CAPTION, WS_SYSMENU, WS_DLGFRAME and WS_THICKFRAME, plus
// WS_EX_TOOLWINDOW. ApplyTitle uses the same mapping, so a bit added here must also be cleared
// there.
FormStyles FormWindowStyles(const WindowProperties& props) {
  FormStyles out;
  out.style = WS_CLIPCHILDREN;
  if (props.Border != 0) {
    if (!props.Caption.empty() || props.ControlBox != 0) {
      out.style |= WS_CAPTION;
      if (props.ControlBox != 0) out.style |= WS_SYSMENU;
    }
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so this bit alone is no title bar. That is
    // why Create compares against the full WS_CAPTION mask.
    out.style |= WS_DLGFRAME;
    switch (props.Border) {
      case 1: out.style |= WS_THICKFRAME; break;
      case 3: out.style |= WS_THICKFRAME; out.ex_style |= WS_EX_TOOLWINDOW; break;
      case 4: out.ex_style |= WS_EX_TOOLWINDOW; break;
      case 5: out.style |= WS_THICKFRAME; out.ex_style |= WS_EX_CLIENTEDGE; break;
      case 6: out.ex_style |= WS_EX_CLIENTEDGE; break;
      default: break;
    }
  }
  if (props.MaxButton != 0) out.style |= WS_MAXIMIZEBOX;
  if (props.MinButton != 0) out.style |= WS_MINIMIZEBOX;
  return out;
}

FormWindow::FormWindow(const ComponentCreateParams& params, WindowProperties props)
    : Component(kWindowType, params), props_(std::move(props)), modal_(params.modal) {}

// Only icons made from the form's own property are kept in these members; the application's shared
// icons never are, so they are not destroyed here.
FormWindow::~FormWindow() {
  if (large_icon_ != nullptr) ::DestroyIcon(large_icon_);
  if (small_icon_ != nullptr) ::DestroyIcon(small_icon_);
}

Component* FormWindow::Create(const ComponentCreateParams& params) {
  WindowProperties props;
  if (!ReadWindowProperties(params.property_block, props).ok()) return nullptr;
  const FormStyles styles = FormWindowStyles(props);
  // WS_DISABLED is the only bit taken from the caller's style; the rest comes from the properties.
  DWORD style = styles.style | (params.style & WS_DISABLED);
  int left = params.left;
  int top = params.top;
  switch (props.StartPosition) {
    case 1:
      // Centres the form on the primary screen: 1920 pixels wide and a form of 800 give left =
      // 560.
      left = (::GetSystemMetrics(SM_CXSCREEN) - params.width) / 2;
      top = (::GetSystemMetrics(SM_CYSCREEN) - params.height) / 2;
      break;
    case 2: style |= WS_MINIMIZE; break;
    case 3:
      // Only a form with a sizing border (Border 1, 3 or 5) starts maximised; others keep the
      // given size.
      if ((style & WS_THICKFRAME) != 0) style |= WS_MAXIMIZE;
      break;
    default: break;
  }
  HWND owner = params.parent;
  // An owned window gets no taskbar button, so the relay window stands in as owner when the form
  // has none.
  if (owner == nullptr && (params.modal || props.ShowInTaskbar == 0)) {
    owner = static_cast<HWND>(Application().relay_window);
  }
  // An owned form is a popup; so is one without a title bar, which the system would
  // otherwise give a caption of its own.
  if (owner != nullptr || (style & WS_CAPTION) != WS_CAPTION) style |= WS_POPUP;

  const std::wstring class_name = WideFromGbk(props.ClassName.empty() ? kFormWindowClass : props.ClassName);
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSW existing;
  // Forms with the same class name share one registration, and a class that is already there is
  // used as it is. A class registered here has DefWindowProcW as its procedure, which Attach then
  // saves as the original.
  if (!::GetClassInfoW(instance, class_name.c_str(), &existing)) {
    WNDCLASSW wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = instance;
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    // No background brush, because WM_PAINT draws the whole background itself.
    wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    wc.lpszClassName = class_name.c_str();
    ::RegisterClassW(&wc);
  }
  HWND hwnd = ::CreateWindowExW(styles.ex_style, class_name.c_str(), WideFromGbk(props.Caption).c_str(), style, left,
                                top, params.width, params.height, owner, params.menu, instance, nullptr);
  if (hwnd == nullptr) return nullptr;
  // The system may create the window at another size than requested. The correction comes before
  // Attach, so it raises no move or resize event.
  RECT outer;
  if (::GetWindowRect(hwnd, &outer) &&
      (outer.right - outer.left != params.width || outer.bottom - outer.top != params.height)) {
    ::MoveWindow(hwnd, left, top, params.width, params.height, FALSE);
  }
  // From Attach on the window owns the object: SubclassProc deletes it at WM_NCDESTROY, so the
  // caller must not delete the returned pointer.
  auto* form = new FormWindow(params, std::move(props));
  form->Attach(hwnd);
  form->ApplyIcons();
  ::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  if (form->props_.AlwaysOnTop != 0) {
    ::SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  if (form->props_.Movable == 0) {
    // GetSystemMenu with FALSE returns this window's own copy of the menu, so other windows keep
    // their Move command.
    if (HMENU system_menu = ::GetSystemMenu(hwnd, FALSE)) ::DeleteMenu(system_menu, SC_MOVE, MF_BYCOMMAND);
  }
  return form;
}

// The new icons are handed to the window before the old ones are destroyed, so the window never
// refers to a dead handle. If only one size could be made, it serves for both.
void FormWindow::ApplyIcons() {
  HICON large = IconFromBytes(props_.Icon, ::GetSystemMetrics(SM_CXICON));
  HICON small = IconFromBytes(props_.Icon, ::GetSystemMetrics(SM_CXSMICON));
  HICON old_large = large_icon_;
  HICON old_small = small_icon_;
  large_icon_ = large;
  small_icon_ = small;
  // These handles stay in the locals and out of the members; otherwise the destructor or the next
  // call would destroy icons the form does not own.
  if (large == nullptr && small == nullptr) {
    // The application's own icons, shared and released by the frame.
    HICON icons[2] = {nullptr, nullptr};
    NotifyFrame(kNotifyApplicationIcons, reinterpret_cast<intptr_t>(icons));
    large = icons[0];
    small = icons[1];
  }
  ::SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large != nullptr ? large : small));
  ::SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small != nullptr ? small : large));
  if (old_large != nullptr) ::DestroyIcon(old_large);
  if (old_small != nullptr) ::DestroyIcon(old_small);
}

// Clears the frame bits that FormWindowStyles can set and adds them afresh, while state such as
// visible or disabled is kept. WS_DLGFRAME goes too, as a part of WS_CAPTION. The final
// SetWindowPos moves nothing; SWP_FRAMECHANGED makes the system recompute the frame for the new
// styles.
void FormWindow::ApplyTitle() {
  const FormStyles styles = FormWindowStyles(props_);
  const DWORD kept = static_cast<DWORD>(::GetWindowLongW(hwnd(), GWL_STYLE)) &
                     ~(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX);
  ::SetWindowLongW(hwnd(), GWL_STYLE, static_cast<LONG>(kept | styles.style));
  const DWORD ex = static_cast<DWORD>(::GetWindowLongW(hwnd(), GWL_EXSTYLE)) & ~(WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE);
  ::SetWindowLongW(hwnd(), GWL_EXSTYLE, static_cast<LONG>(ex | styles.ex_style));
  ::SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Puts back the recorded state instead of enabling everything, so a window noted as disabled stays
// disabled. Windows that no longer exist are skipped, and the cleared list makes a second call
// harmless.
void FormWindow::ReenableDisabled() {
  for (const DisabledWindow& window : disabled_) {
    if (::IsWindow(window.window)) ::EnableWindow(window.window, window.was_enabled ? TRUE : FALSE);
  }
  disabled_.clear();
}

EventRecord FormWindow::RaiseOwn(int32_t event, std::initializer_list<int32_t> arguments) {
  return RaiseEvent(form_id(), 0, event, arguments);
}

void FormWindow::CloseSequence() {
  HWND self = hwnd();
  // The handler decides first. No result, or any result but 0, lets the form close; a result of 0
  // keeps it open.
  const EventRecord record = RaiseOwn(kWindowCloseRequested);
  // The handler may have destroyed the form itself, so the handle must still exist and still
  // belong to this object.
  if (!::IsWindow(self) || Component::FromHandle(self) != this) return;
  if (record.result_present != 0 && record.result == 0) return;
  // Must come before DestroyWindow: the system then passes activation on, and a window that is
  // still disabled could not receive it.
  ReenableDisabled();
  ::DestroyWindow(self);
}

// Returns false when a handler destroyed the form; the caller must then leave its members alone.
bool FormWindow::OnActivate(bool active) {
  HWND self = hwnd();
  if (active && IsTopLevel(hwnd()) && first_activation_done_ && !::IsWindowEnabled(hwnd())) {
    // A click on a form that a modal form disabled brings the modal form forward.
    if (auto* set = reinterpret_cast<LoadedWindowSet*>(NotifyFrame(kNotifyLoadedWindowSet))) {
      for (LoadedWindow& other : set->windows) {
        if (other.units.empty()) continue;
        auto* form = dynamic_cast<FormWindow*>(LiveComponent(other.window_unit()));
        if (form == nullptr || form == this || !form->modal_) continue;
        HWND candidate = form->hwnd();
        // A modal form that is itself disabled, for instance by a further modal form above it, is
        // passed over in favour of one that can take input.
        if (IsTopLevel(candidate) && ::IsWindowVisible(candidate) && ::IsWindowEnabled(candidate)) {
          ::SetActiveWindow(candidate);
          // SetActiveWindow runs activation handlers before it returns, and one of them may have
          // destroyed this form.
          return StillMapsTo(self, this);
        }
      }
    }
  }
  ::InvalidateRect(hwnd(), nullptr, TRUE);
  ::UpdateWindow(hwnd());
  if (active && !first_activation_done_) {
    // Set before the event, so that an activation caused by the handler itself does not raise it a
    // second time.
    first_activation_done_ = true;
    RaiseOwn(kWindowFirstActivation);
    if (!StillMapsTo(self, this)) return false;
  }
  // A handler that shows a message box or switches forms causes nested activations; the flag keeps
  // those from raising the events again without end. It is reset only if the form survived.
  if (!in_activation_event_) {
    in_activation_event_ = true;
    RaiseOwn(active ? kWindowActivated : kWindowDeactivated);
    if (!StillMapsTo(self, this)) return false;
    in_activation_event_ = false;
  }
  // Remembers which child had the focus, so that WM_ACTIVATE can return it when the form becomes
  // active again.
  if (!active) {
    HWND focus = ::GetFocus();
    if (focus != nullptr && ::IsChild(hwnd(), focus)) last_focus_ = focus;
  }
  return true;
}

bool FormWindow::OnSetCursor(HWND target, UINT hit_test) {
  LoadedWindow* form = LoadedFormOf(form_id());
  if (form == nullptr) return false;
  LoadedUnit* unit = nullptr;
  if (target == hwnd()) {
    // Over the border and title bar the system chooses the cursor, such as the sizing arrows.
    if (hit_test != HTCLIENT) return false;
    unit = &form->window_unit();
  } else {
    // The first pass looks for a unit whose window is the target itself, and only then does the
    // second try the target's parent. A direct match therefore wins, and an inner window of a
    // control still gets its unit's pointer.
    for (int pass = 0; pass < 2 && unit == nullptr; ++pass) {
      HWND wanted = pass == 0 ? target : ::GetParent(target);
      for (LoadedUnit& candidate : form->units) {
        const Component* component = LiveComponent(candidate);
        if (component != nullptr && component->hwnd() == wanted) {
          unit = &candidate;
          break;
        }
      }
    }
  }
  void* pointer = unit != nullptr ? UnitPointer(*unit) : nullptr;
  if (pointer == nullptr) return false;
  ::SetCursor(static_cast<HCURSOR>(pointer));
  return true;
}

// Builds the candidate list from the live state on each call, so units hidden or disabled at run
// time are taken into account. Units that cannot take the focus are still listed with focusable
// off, since the one focused now marks where the search starts.
bool FormWindow::MoveFocusLikeTab() {
  LoadedWindow* form = LoadedFormOf(form_id());
  if (form == nullptr) return false;
  std::vector<FocusCandidate> candidates;
  std::optional<size_t> focused;
  Component* focus_owner = ComponentAt(::GetFocus());
  // Candidates carry the index into form->units, and the result is used as that index again below.
  // Menu items are left out, so a position in the candidate list can differ from it.
  for (size_t i = 1; i < form->units.size(); ++i) {
    const LoadedUnit& unit = form->units[i];
    if (unit.menu_item) continue;
    const Component* component = LiveComponent(unit);
    if (component != nullptr && component == focus_owner) focused = i;
    const uint32_t flags = TypeFlags(unit.record.type);
    const bool focusable = component != nullptr && ::IsWindowVisible(component->hwnd()) &&
                           ::IsWindowEnabled(component->hwnd()) && (flags & (kTypeNeverShown | kTypeNotFocusable)) == 0 &&
                           (unit.record.flags & kUnitTabStop) != 0;
    candidates.push_back({i, unit.record.focus_order_key, focusable});
  }
  const std::optional<size_t> next = NextFocusUnit(candidates, focused);
  if (!next) return false;
  ::SetFocus(LiveComponent(form->units[*next])->hwnd());
  return true;
}

// Enter is tried in a fixed order: the focused button if it acts on Enter, then moving the focus
// if the form is set to do so, then the first enabled default button in unit order. With
// EnterMovesFocus on, that last step is never reached.
bool FormWindow::RaiseDefaultButton(HWND focused) {
  const auto acts_on_enter = [](const LoadedUnit& unit) {
    const Component* component = LiveComponent(unit);
    return component != nullptr && (TypeFlags(unit.record.type) & kTypeButton) != 0 &&
           ::IsWindowEnabled(component->hwnd()) && component->IsDefaultButton();
  };
  LoadedWindow* form = LoadedFormOf(form_id());
  if (form == nullptr) return false;
  Component* focus_owner = ComponentAt(focused);
  for (const LoadedUnit& unit : form->units) {
    // The null check matters: without it, a unit that has no live component would match when no
    // component has the focus.
    if (LiveComponent(unit) == focus_owner && focus_owner != nullptr && acts_on_enter(unit)) {
      RaiseEvent(form_id(), unit.id, 0);
      // Leaves at once, because the handler may have unloaded the form and with it the list being
      // walked.
      return true;
    }
  }
  if (props_.EnterMovesFocus != 0) return MoveFocusLikeTab();
  for (size_t i = 1; i < form->units.size(); ++i) {
    if (!form->units[i].menu_item && acts_on_enter(form->units[i])) {
      RaiseEvent(form_id(), form->units[i].id, 0);
      return true;
    }
  }
  return false;
}

bool FormWindow::HandleKey(MSG& msg) {
  // Combinations with Ctrl, Shift or Alt are not treated as form keys, so Shift+Tab goes on to
  // normal processing.
  if (ModifierHeld()) return false;
  const WPARAM key = msg.wParam;
  HWND focused = ::GetFocus();
  // The focused component has first claim, so Enter in a multi-line edit box starts a new line
  // instead of pressing the default button.
  if (Component* owner = ComponentAt(focused); owner != nullptr && owner != this && owner->WantsKey(key)) return false;
  switch (key) {
    case VK_TAB:
      // The outcome is ignored: Tab is consumed even when no unit can take the focus.
      MoveFocusLikeTab();
      return true;
    case VK_RETURN: return RaiseDefaultButton(focused);
    case VK_ESCAPE:
      if (props_.EscCloses == 0) return false;
      ::SendMessageW(hwnd(), WM_CLOSE, 0, 0);
      // WM_CLOSE runs CloseSequence, so the close handler can still refuse. The form may be gone
      // by now, and no member is read after it.
      return true;
    case VK_F1: {
      if (props_.F1OpensHelp == 0) return false;
      std::string file = props_.HelpFile;
      if (file.empty()) {
        const std::string& name = Application().executable_file_name;
        // Replaces the extension: demo.exe gives demo.hlp. A name without a dot is kept whole and
        // gets .hlp added.
        file = name.substr(0, name.rfind('.')) + ".hlp";
      }
      // The file name is GBK: as UTF-16 a help file in a folder named in Chinese is found on
      // every system.
      const std::wstring path = WideFromGbk(file);
      // F1 is consumed without effect when the help file does not exist.
      if (::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return true;
      if (props_.HelpContext != 0) {
        ::WinHelpW(hwnd(), path.c_str(), HELP_CONTEXT, static_cast<ULONG_PTR>(props_.HelpContext));
      } else {
        ::WinHelpW(hwnd(), path.c_str(), HELP_FINDER, 0);
      }
      // Makes WM_DESTROY send HELP_QUIT, which is skipped for a form that never opened help.
      help_opened_ = true;
      return true;
    }
    default: return false;
  }
}

bool FormWindow::PreTranslate(MSG& msg) {
  if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) return HandleKey(msg);
  // Turns a press on the form's surface into a press on its title bar, so the system's own move
  // loop does the dragging. Capture is released first because that loop needs the mouse. The
  // original click is consumed and raises no mouse event.
  if (msg.message == WM_LBUTTONDOWN && props_.DragAnywhere != 0) {
    Component* target = Component::FromHandle(msg.hwnd);
    const bool on_form = msg.hwnd == hwnd();
    const bool on_dragging_component = target != nullptr && (TypeFlags(target->type()) & kTypeDragsForm) != 0;
    if (on_form || on_dragging_component) {
      // The casts to short keep the sign: a low word of 0xFFF6 means -10, not 65526.
      POINT point{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
      ::ClientToScreen(msg.hwnd, &point);
      ::ReleaseCapture();
      ::PostMessageW(hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
      return true;
    }
  }
  return false;
}

void FormWindow::PaintBackground(HDC dc, const RECT& clip) {
  if (!background_decoded_) {
    // Set before decoding, so a picture that cannot be decoded is not tried again at every paint;
    // background_ then stays null and only the colour is drawn.
    background_decoded_ = true;
    if (!props_.BackPicture.empty()) background_ = DrawablePicture::FromBytes(ByteView(props_.BackPicture));
  }
  RECT client{};
  ::GetClientRect(hwnd(), &client);
  PaintFormBackground(dc, clip, client.right, client.bottom, background_.get(), props_.BackPictureMode,
                      props_.BackColor);
}

// Finds the child that a parent notification is about and lets its component answer. The handled
// flag is what counts, since 0 can be a valid answer.
LRESULT FormWindow::Reflect(UINT message, WPARAM wparam, LPARAM lparam, bool& handled) {
  HWND child = nullptr;
  switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: child = reinterpret_cast<HWND>(lparam); break;
    case WM_DRAWITEM: child = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)->hwndItem; break;
    case WM_MEASUREITEM:
      // MEASUREITEMSTRUCT holds no window handle, only the control id, so the window is looked up
      // by that.
      child = ::GetDlgItem(hwnd(), static_cast<int>(reinterpret_cast<const MEASUREITEMSTRUCT*>(lparam)->CtlID));
      break;
    case WM_NOTIFY: child = reinterpret_cast<const NMHDR*>(lparam)->hwndFrom; break;
    default: return 0;
  }
  // The child is null for commands from menus and accelerators. For a direct child without a
  // component, ComponentAt climbs to the form itself, which the test against this rejects.
  Component* component = child != nullptr && child != hwnd() ? ComponentAt(child) : nullptr;
  LRESULT result = 0;
  handled = component != nullptr && component != this && component->HandleReflected(message, wparam, lparam, result);
  return result;
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  bool reflected = false;
  const LRESULT reflected_result = Reflect(message, wparam, lparam, reflected);
  if (reflected) return reflected_result;
  switch (message) {
    case kQueryComponentObject: return reinterpret_cast<LRESULT>(this);
    case WM_CLOSE: CloseSequence(); return 0;
    case WM_QUERYENDSESSION: {
      // Asks the same question as closing does: a result of 0 holds up the end of the session. The
      // form is not destroyed here.
      const EventRecord record = RaiseOwn(kWindowCloseRequested);
      return record.result_present != 0 && record.result == 0 ? FALSE : TRUE;
    }
    case WM_DESTROY: {
      // Raised first, while the child windows, the menu and the form's data still exist for the
      // handler.
      RaiseOwn(kWindowDestroying);
      if (help_opened_) ::WinHelpW(hwnd(), nullptr, HELP_QUIT, 0);
      // The menu is detached before it is destroyed, because the system would otherwise also
      // destroy a menu still attached to the window.
      if (HMENU menu = ::GetMenu(hwnd())) {
        ::SetMenu(hwnd(), nullptr);
        ::DestroyMenu(menu);
      }
      const LRESULT result = CallOriginal(message, wparam, lparam);
      // Sent here with unit id 0 because SubclassProc leaves windows out of its own notification.
      NotifyFrame(kNotifyDestroyed, static_cast<intptr_t>(form_id()), 0);
      return result;
    }
    case WM_MOVE:
    case WM_SIZE:
    case WM_SHOWWINDOW: {
      HWND self = hwnd();
      RaiseOwn(message == WM_MOVE ? kWindowMoved : message == WM_SIZE ? kWindowResized
                                                 : wparam != 0      ? kWindowShowing
                                                                    : kWindowHiding);
      if (!StillMapsTo(self, this)) return 0;  // the handler destroyed the form
      break;
    }
    case WM_ACTIVATE: {
      const bool active = LOWORD(wparam) != WA_INACTIVE;
      // The original procedure sets the focus, which raises focus events: a handler may
      // destroy the form there.
      HWND self = hwnd();
      const LRESULT result = CallOriginal(message, wparam, lparam);
      if (!StillMapsTo(self, this)) return result;
      if (!OnActivate(active)) return result;
      // Done after the original procedure, which gives the focus to the form itself. The child may
      // have been destroyed meanwhile or its handle reused elsewhere, hence both checks.
      if (active && last_focus_ != nullptr && ::IsWindow(last_focus_) && ::IsChild(hwnd(), last_focus_)) {
        ::SetFocus(last_focus_);
      }
      return result;
    }
    case WM_NCACTIVATE:
      // Answers a deactivation with an active-looking title bar, except while the form is
      // disabled, for example behind a modal form.
      if (props_.KeepTitleActive != 0 && wparam == FALSE) {
        return CallOriginal(message, ::IsWindowEnabled(hwnd()) ? TRUE : FALSE, lparam);
      }
      break;
    case WM_SETCURSOR:
      // TRUE stops further processing, which would otherwise set the class's arrow again.
      if (OnSetCursor(reinterpret_cast<HWND>(wparam), LOWORD(lparam))) return TRUE;
      break;
    // Claims the erasing is done; WM_PAINT then draws picture and colour in one go, which avoids
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PaintScope paint(hwnd());
      if (!::IsRectEmpty(&paint.clip())) PaintBackground(paint.dc(), paint.clip());
      return 0;
    }
    case WM_PRINTCLIENT: {
      // This message brings a device context but no clip box, so the whole client area is painted.
      RECT client{};
      ::GetClientRect(hwnd(), &client);
      PaintBackground(reinterpret_cast<HDC>(wparam), client);
      return 0;
    }
    default: break;
  }
  // On false the form has been deleted, so not even CallOriginal may run.
  if (!RaiseCommonEvent(message, wparam, lparam)) return 0;
  return CallOriginal(message, wparam, lparam);
}

}  // namespace quorvane
