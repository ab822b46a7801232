/*
 * Shows a child window as a link and opens its web or mail target on a left click. Create reads
 * the property block, registers the window class, makes the window and attaches the component;
 * after that HandleMessage drives painting, pointer tracking and following. The caption lives in
 * the window text and is read back from there, while the other properties live in props_. The
 * flags hover_ and visited_ choose the text colour, so the code that changes them also invalidates
 * the window. Follow tries the shell first and falls back to the browser command registered for
 * .htm files.
 */
#include "widgets/hyper_linker.h"

#include <shellapi.h>

#include "app/binding/late_bound_system_function.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "handles/gdi_scope.h"
#include "handles/unique_handle.h"
#include "text/gbk_text.h"
#include "app/live_windows/pointer_maker.h"
#include "widgets/browser_command.h"
#include "widgets/component_style.h"
#include "widgets/label_text_rules.h"
#include "text/window_text.h"

namespace quorvane {
namespace {

// Registration and window creation must use the same class name, so both take it from here.
constexpr char kHyperLinkerClass[] = "QuorvaneHyperLinker";

// The four colours must stay consecutive and in this order, because SetOwnProperty finds the field
// by subtracting kNormalColor: kBackColor is 7, and 7 - 4 gives entry 3 of its table.
enum LinkProperty : int {
  kCaption = 0, kLinkKind, kEmailAddress, kWebAddress, kNormalColor, kVisitedColor, kHoverColor, kBackColor,
  kBorder, kFont,
};

// The default value of HKEY_CLASSES_ROOT\<key>, at most 260 characters; nothing when the
// key cannot be opened or read.
std::optional<std::wstring> ClassesRootDefault(const std::wstring& key) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  wchar_t value[kBrowserCommandLimit] = {};
  // RegQueryValueW counts this size in bytes, terminator included, so it is the size of the whole
  // array and not its number of characters.
  LONG size = sizeof(value);
  const LONG status = ::RegQueryValueW(opened, nullptr, value, &size);
  ::RegCloseKey(opened);
  if (status != ERROR_SUCCESS) return std::nullopt;
  // Forces an end inside the buffer, since the string built below reads up to the first zero.
  value[std::size(value) - 1] = L'\0';
  return std::wstring(value);
}

// Starts `command_line` as a shown window, as the shell's own programs start; true when
// the process was made.
bool StartShown(std::wstring command_line) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOW;
  PROCESS_INFORMATION started{};
  // CreateProcessW may write into the command line, which is why the string is taken by value and
  // passed as a mutable buffer. With no application name given, the system takes the program from
  // the start of that line.
  if (!::CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
    return false;
  }
  // Both handles belong to the caller and are closed on return; the started program runs on, and
  // nothing waits for it.
  UniqueKernelHandle process(started.hProcess);
  UniqueKernelHandle thread(started.hThread);
  return true;
}

// Takes two registry steps: the default value of .htm names a file class, and that class's
// shell\open\command holds the command. With a class named htmlfile, the second key is
// htmlfile\shell\open\command. A missing or empty value at either step ends the attempt with
// false.
bool OpenWithRegisteredBrowser(const std::wstring& target) {
  const std::optional<std::wstring> page_class = ClassesRootDefault(L".htm");
  if (!page_class || page_class->empty()) return false;
  const std::optional<std::wstring> command = ClassesRootDefault(*page_class + L"\\shell\\open\\command");
  if (!command || command->empty()) return false;
  const std::optional<std::wstring> line = BrowserCommandLine(*command, target);
  return line && StartShown(*line);
}

}  // namespace

HyperLinker::HyperLinker(const ComponentCreateParams& params, HyperLinkerProperties props)
    : Component(kHyperLinkerType, params), props_(std::move(props)) {}

Component* HyperLinker::Create(const ComponentCreateParams& params) {
  HyperLinkerProperties props;
  if (!ReadHyperLinkerProperties(params.property_block, props).ok()) return nullptr;
  // The class pointer is the program's own hand.
  if (!RegisterComponentClass(kHyperLinkerClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, StandardCursor(14))) {
    return nullptr;
  }
  // The caption is read here, before props is moved into the component below; from then on the
  // properties must be read through link->props_.
  HWND hwnd = ::CreateWindowExW(0, WideFromGbk(kHyperLinkerClass).c_str(), WideFromGbk(props.Caption).c_str(), params.style | WS_CHILD | WS_CLIPSIBLINGS,
                                params.left, params.top, params.width, params.height, params.parent,
                                reinterpret_cast<HMENU>(static_cast<intptr_t>(params.control_id)),
                                ::GetModuleHandleW(nullptr), nullptr);
  if (hwnd == nullptr) return nullptr;
  auto* link = new HyperLinker(params, std::move(props));
  link->Attach(hwnd);
  ApplyBorderStyle(hwnd, link->props_.Border);
  return link;
}

// An empty window text falls back to the address that Follow would open, so a link without a
// caption still shows something to click.
std::string HyperLinker::ShownText() const {
  const std::string text = WindowText(hwnd());
  if (!text.empty()) return text;
  return props_.LinkKind == 1 ? props_.WebAddress : props_.EmailAddress;
}

// The fill covers just the clip box, but the text is laid out in the whole client area, so a
// partial repaint puts it in the same place as a full one.
void HyperLinker::Paint(HDC dc, const RECT& clip) const {
  if (::IsRectEmpty(&clip)) return;
  UniqueGdiObject back = MakeSolidBrush(props_.BackColor, COLOR_BTNFACE);
  ::FillRect(dc, &clip, static_cast<HBRUSH>(back.get()));
  const std::string text = ShownText();
  // Hovering wins over visited: a followed link under the pointer shows HoverColor and returns to
  // VisitedColor when the pointer leaves.
  const uint32_t colour = hover_ ? props_.HoverColor : visited_ ? props_.VisitedColor : props_.NormalColor;
  const int previous_mode = ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ResolveColour(colour, COLOR_HIGHLIGHT));
  // The font must be declared before its selection into the DC: locals are destroyed in reverse
  // order, so the font is deselected before it is deleted.
  UniqueGdiObject built = MakeComponentFont(ByteView(props_.Font));
  SelectedObject font(dc, FontOrDefault(built));
  RECT client;
  ::GetClientRect(hwnd(), &client);
  DrawGbkText(dc, text, &client, kLinkTextFlags);
  ::SetBkMode(dc, previous_mode);
}

// The mouse is captured while hovering, because otherwise moves outside the window would not
// arrive and the hover colour would stay. The first move starts hovering, and a captured move
// outside the client area ends it. In a client area 100 pixels wide, x = 100 is already outside,
// as PtInRect excludes the right and bottom edges. If the capture was lost meanwhile, a move
// inside takes it again.
void HyperLinker::OnMouseMove(POINT point) {
  RECT client;
  ::GetClientRect(hwnd(), &client);
  if (!hover_) {
    hover_ = true;
    ::InvalidateRect(hwnd(), nullptr, FALSE);
    ::SetCapture(hwnd());
  } else if (!::PtInRect(&client, point)) {
    hover_ = false;
    ::ReleaseCapture();
    ::InvalidateRect(hwnd(), nullptr, FALSE);
  } else if (::GetCapture() != hwnd()) {
    ::SetCapture(hwnd());
  }
}

bool HyperLinker::Follow() const {
  const std::string& address = props_.LinkKind == 1 ? props_.WebAddress : props_.EmailAddress;
  if (address.empty()) return false;
  // The target is GBK; the shell and the browser take it as UTF-16, so a Chinese address
  // reaches them whole whatever the system's code page.
  const std::wstring target = WideFromGbk(props_.LinkKind == 1 ? address : "mailto:" + address);
  // The shell library is loaded with the first click, not at start-up.
  static const auto shell_execute = LateBoundSystemFunction<decltype(&::ShellExecuteW)>("shell32.dll", "ShellExecuteW");
  // ShellExecuteW reports success with a value above 32; lower values are error codes. Those, and
  // a function that could not be found, lead to the registered browser below.
  if (shell_execute != nullptr &&
      reinterpret_cast<intptr_t>(shell_execute(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOW)) > 32) {
    return true;
  }
  return OpenWithRegisteredBrowser(target);
}

// Each change is applied to the live window, so the result is false for every index, including
// unknown ones, which change nothing.
bool HyperLinker::SetOwnProperty(int index, const PropertyValue& value) {
  const auto word = static_cast<int32_t>(value.word);
  switch (index) {
    case kCaption:
      props_.Caption = value.Text();
      SetWindowGbkText(hwnd(), props_.Caption);
      ::InvalidateRect(hwnd(), nullptr, FALSE);
      break;
    case kLinkKind:
      // Out-of-range kinds are pulled to the nearest choice: 5 becomes 1 (web) and -2 becomes 0
      // (mail).
      props_.LinkKind = ClampChoice(word, 1);
      ::InvalidateRect(hwnd(), nullptr, TRUE);
      break;
    case kEmailAddress:
    case kWebAddress:
      (index == kEmailAddress ? props_.EmailAddress : props_.WebAddress) = value.Text();
      // An address is visible only while the caption is empty, so otherwise no repaint is needed.
      if (WindowText(hwnd()).empty()) ::InvalidateRect(hwnd(), nullptr, TRUE);
      break;
    case kNormalColor:
    case kVisitedColor:
    case kHoverColor:
    case kBackColor: {
      uint32_t* colours[] = {&props_.NormalColor, &props_.VisitedColor, &props_.HoverColor, &props_.BackColor};
      *colours[index - kNormalColor] = value.word;
      ::InvalidateRect(hwnd(), nullptr, TRUE);
      break;
    }
    case kBorder:
      props_.Border = ClampChoice(word, 5);
      ApplyBorderStyle(hwnd(), props_.Border);
      break;
    case kFont:
      props_.Font = value.Bytes();
      ::InvalidateRect(hwnd(), nullptr, TRUE);
      break;
    default: break;
  }
  return false;
}

void HyperLinker::GetOwnProperty(int index, PropertyValue& value) {
  switch (index) {
    case kCaption: value.SetText(WindowText(hwnd())); break;
    case kLinkKind: value.word = static_cast<uint32_t>(props_.LinkKind); break;
    case kEmailAddress: value.SetText(props_.EmailAddress); break;
    case kWebAddress: value.SetText(props_.WebAddress); break;
    case kNormalColor: value.word = props_.NormalColor; break;
    case kVisitedColor: value.word = props_.VisitedColor; break;
    case kHoverColor: value.word = props_.HoverColor; break;
    case kBackColor: value.word = props_.BackColor; break;
    case kBorder: value.word = static_cast<uint32_t>(props_.Border); break;
    case kFont:
      // Without a font of its own, the link leaves the caller's value as it came.
      if (!props_.Font.empty()) value.SetBytes(props_.Font);
      break;
    default: break;
  }
}

std::vector<uint8_t> HyperLinker::PropertyBlock() const {
  // The block is written from a copy, so the live caption can replace the stored one without
  // changing props_ in this const method.
  HyperLinkerProperties current = props_;
  current.Caption = WindowText(hwnd());
  return WriteHyperLinkerProperties(current);
}

LRESULT HyperLinker::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PaintScope paint(hwnd());
      Paint(paint.dc(), paint.clip());
      return 0;
    }
    // Claims the background as erased; Paint fills it itself, and a separate erase would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_MOUSEMOVE:
      // Captured moves can lie left of or above the window, so the halves of lparam must be read
      // as signed: 65531 stands for -5.
      OnMouseMove(POINT{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))});
      break;
    case WM_LBUTTONDOWN: {
      // The handle is copied first because the base call can run a click handler that destroys
      // this object; after that, no member may be touched until StillMapsTo confirms it. Following
      // comes after the handler, so an address the handler sets is the one opened.
      HWND self = hwnd();
      const LRESULT result = Component::HandleMessage(message, wparam, lparam);
      if (!StillMapsTo(self, this)) return result;  // the click's handler destroyed the link
      visited_ = Follow();
      if (visited_) ::InvalidateRect(hwnd(), nullptr, FALSE);
      return result;
    }
    default: break;
  }
  return Component::HandleMessage(message, wparam, lparam);
}

}  // namespace quorvane
