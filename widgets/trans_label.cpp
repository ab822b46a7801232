/*
 * Draws text with no background of its own, so the label depends on the windows beneath it having
 * painted first. Property writes and moves go through Refresh, which repaints those windows from
 * the bottom up and then invalidates the label; WM_PAINT adds only the text. The caption's current
 * value is the window text, which painting, reading and saving all fetch afresh, while the other
 * properties live in props_.
 */
#include "widgets/trans_label.h"

#include <string>
#include <vector>

#include "handles/gdi_scope.h"
#include "text/gbk_text.h"
#include "widgets/component_style.h"
#include "widgets/label_text_rules.h"
#include "text/window_text.h"

namespace quorvane {
namespace {

constexpr char kTransLabelClass[] = "QuorvaneTransLabel";

// The values run on from 0 in this order, up to 6 for kVAlign, and are the property indices
// callers pass, so reordering would change their meaning.
enum LabelProperty : int { kCaption = TransLabel::kCaptionProperty, kEffect, kFont, kTextColor, kHAlign, kWordWrap, kVAlign };

// The visible descendants of `parent`, topmost first, each window after its own descendants.
void CollectVisibleDescendants(HWND parent, std::vector<HWND>& out) {
  for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    // Descendants of a hidden window are not visible either, so the whole branch is skipped.
    if (!::IsWindowVisible(child)) continue;
    CollectVisibleDescendants(child, out);
    // Added after its own descendants, so that reading the list backwards gives parents first and
    // the bottom of the z-order first. With A (child A1) above B the list is A1, A, B, and
    // backwards B, A, A1.
    out.push_back(child);
  }
}

}  // namespace

TransLabel::TransLabel(const ComponentCreateParams& params, TransLabelProperties props)
    : Component(kTransLabelType, params), props_(std::move(props)) {}

Component* TransLabel::Create(const ComponentCreateParams& params) {
  TransLabelProperties props;
  if (!ReadTransLabelProperties(params.property_block, props).ok()) return nullptr;
  if (!RegisterComponentClass(kTransLabelClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW)) return nullptr;
  // WS_EX_TRANSPARENT makes Windows paint the siblings beneath before this window. The caption
  // becomes the window text.
  HWND hwnd = ::CreateWindowExW(WS_EX_TRANSPARENT, WideFromGbk(kTransLabelClass).c_str(), WideFromGbk(props.Caption).c_str(),
                                params.style | WS_CHILD | WS_CLIPSIBLINGS, params.left, params.top, params.width,
                                params.height, params.parent, reinterpret_cast<HMENU>(static_cast<intptr_t>(params.control_id)),
                                ::GetModuleHandleW(nullptr), nullptr);
  if (hwnd == nullptr) return nullptr;
  // Moved only now, since the window creation above still reads props.Caption.
  auto* label = new TransLabel(params, std::move(props));
  label->Attach(hwnd);
  return label;
}

void TransLabel::Paint(HDC dc) const {
  const std::string text = WindowText(hwnd());
  if (text.empty()) return;
  RECT rect;
  ::GetClientRect(hwnd(), &rect);
  UniqueGdiObject built = MakeComponentFont(ByteView(props_.Font));
  // Declared after the built font, so the selection ends before that font is destroyed.
  SelectedObject font(dc, FontOrDefault(built));
  const UINT flags = LabelTextFlags(props_.HAlign, props_.WordWrap, props_.VAlign);
  const int previous_mode = ::SetBkMode(dc, TRANSPARENT);
  const LabelEffectPlan plan = PlanLabelEffect(props_.Effect);
  const auto draw = [&](COLORREF colour, int dx, int dy) {
    RECT at = rect;
    ::OffsetRect(&at, dx, dy);
    ::SetTextColor(dc, colour);
    DrawGbkText(dc, text, &at, flags);
  };
  // The effect copy goes first so that the real text lies over it.
  if (plan.copy) draw(plan.copy_colour, plan.copy_dx, plan.copy_dy);
  // Clears the top byte to leave a plain RGB COLORREF: 0x12345678 becomes 0x00345678.
  draw(static_cast<COLORREF>(props_.TextColor & 0x00FFFFFFu), plan.text_dx, plan.text_dy);
  ::SetBkMode(dc, previous_mode);
}

void TransLabel::Refresh() {
  HWND host = hwnd();
  // Climbs to the outermost parent but stops at a popup, because GetParent of a popup returns its
  // owner, a separate window. If there is no parent, host stays the label and only the label is
  // invalidated.
  for (HWND next = ::GetParent(host); next != nullptr; next = ::GetParent(next)) {
    host = next;
    if ((::GetWindowLongW(host, GWL_STYLE) & WS_POPUP) != 0) break;
  }
  RECT screen;
  ::GetClientRect(hwnd(), &screen);
  ::MapWindowPoints(hwnd(), nullptr, reinterpret_cast<POINT*>(&screen), 2);
  if (host != hwnd()) {
    // Screen coordinates are the common ground: the label's area is converted separately into the
    // client coordinates of the host and of each window.
    RECT in_host = screen;
    ::MapWindowPoints(nullptr, host, reinterpret_cast<POINT*>(&in_host), 2);
    ::InvalidateRect(host, &in_host, TRUE);
    ::UpdateWindow(host);
    std::vector<HWND> windows;
    CollectVisibleDescendants(host, windows);
    // Backwards, so each window paints over the ones below it. RDW_UPDATENOW makes each finish
    // before the next begins; the label is in the list too and takes its turn.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
      RECT window_rect, overlap;
      ::GetWindowRect(*it, &window_rect);
      if (!::IntersectRect(&overlap, &window_rect, &screen)) continue;
      ::MapWindowPoints(nullptr, *it, reinterpret_cast<POINT*>(&overlap), 2);
      ::RedrawWindow(*it, &overlap, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ERASENOW | RDW_FRAME);
    }
  }
  ::InvalidateRect(hwnd(), nullptr, FALSE);
}

bool TransLabel::SetOwnProperty(int index, const PropertyValue& value) {
  const auto word = static_cast<int32_t>(value.word);
  switch (index) {
    case kCaption:
      props_.Caption = value.Text();
      // Keeps the window text in step, as Paint and GetOwnProperty read the caption from there.
      SetWindowGbkText(hwnd(), props_.Caption);
      break;
    case kEffect: props_.Effect = ClampChoice(word, 3); break;
    case kFont: props_.Font = value.Bytes(); break;
    case kTextColor: props_.TextColor = value.word; break;
    case kHAlign: props_.HAlign = ClampChoice(word, 2); break;
    case kWordWrap: props_.WordWrap = word; break;
    case kVAlign: props_.VAlign = ClampChoice(word, 2); break;
    default: break;
  }
  Refresh();
  return false;
}

void TransLabel::GetOwnProperty(int index, PropertyValue& value) {
  switch (index) {
    case kCaption: value.SetText(WindowText(hwnd())); break;
    case kEffect: value.word = static_cast<uint32_t>(props_.Effect); break;
    case kFont:
      // With no font stored, value is left as the caller passed it.
      if (!props_.Font.empty()) value.SetBytes(props_.Font);
      break;
    case kTextColor: value.word = props_.TextColor; break;
    case kHAlign: value.word = static_cast<uint32_t>(props_.HAlign); break;
    case kWordWrap: value.word = static_cast<uint32_t>(props_.WordWrap); break;
    case kVAlign: value.word = static_cast<uint32_t>(props_.VAlign); break;
    default: break;
  }
}

std::vector<uint8_t> TransLabel::PropertyBlock() const {
  // Works on a copy because the method is const and the window text may have changed since
  // props_.Caption was last written.
  TransLabelProperties current = props_;
  current.Caption = WindowText(hwnd());
  return WriteTransLabelProperties(current);
}

LRESULT TransLabel::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PaintScope paint(hwnd());
      Paint(paint.dc());
      return 0;
    }
    // Nonzero tells Windows that the background is dealt with, so what lies beneath stays visible.
    case WM_ERASEBKGND: return 1;
    case WM_MOVE: {
      // Moving raises no event, so the label is still there to be redrawn.
      const LRESULT result = Component::HandleMessage(message, wparam, lparam);
      // A moved window can carry its old pixels along, including the former surroundings, so the
      // area at the new place is repainted.
      Refresh();
      return result;
    }
    default: return Component::HandleMessage(message, wparam, lparam);
  }
}

}  // namespace quorvane
