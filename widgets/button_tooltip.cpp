/*
 * Shows a button's tip through a tooltip control that is made on first need. SetText creates the
 * control, then adds, updates or removes its single tool; Relay feeds it the button's messages so
 * that it can time the tip. If creation fails, the control stays empty and the calls do nothing
 * visible.
 */
#include "widgets/button_tooltip.h"

#include <commctrl.h>

#include <string>

#include "app/binding/late_bound_system_function.h"
#include "text/gbk_text.h"

namespace quorvane {
namespace {

constexpr UINT_PTR kToolId = 1;
constexpr int kMaxTipWidth = 400;

// The window and id together identify the tool, so adding, updating and deleting must all use this
// same pair.
TOOLINFOW ToolOf(HWND button) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = button;
  tool.uId = kToolId;
  return tool;
}

}  // namespace

void ButtonTooltip::EnsureCreated(HWND button) {
  if (control_) return;
  // The common controls library is loaded with the first tooltip, not at start-up.
  static const auto init_common_controls =
      LateBoundSystemFunction<decltype(&::InitCommonControlsEx)>("comctl32.dll", "InitCommonControlsEx");
  // The bar classes include the tooltip class, which must be registered before the window is
  // created.
  INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_BAR_CLASSES};
  if (init_common_controls == nullptr || !init_common_controls(&classes)) return;
  control_.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, button, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr));
  if (!control_) return;
  ::SendMessageW(control_.get(), TTM_ACTIVATE, FALSE, 0);
  ::SendMessageW(control_.get(), TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
}

void ButtonTooltip::SetText(HWND button, const std::string& text) {
  EnsureCreated(button);
  if (!control_) return;
  TOOLINFOW tool = ToolOf(button);
  if (text.empty()) {
    if (has_tool_) ::SendMessageW(control_.get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Clearing the flag makes the next non-empty text add the tool again.
    has_tool_ = false;
    return;
  }
  std::wstring shown = WideFromGbk(text);
  // The tool only points at the text, so the string must live until the messages below have been
  // sent.
  tool.lpszText = shown.data();
  if (!has_tool_) {
    ::GetClientRect(button, &tool.rect);
    has_tool_ = ::SendMessageW(control_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != FALSE;
  }
  ::SendMessageW(control_.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  ::SendMessageW(control_.get(), TTM_ACTIVATE, TRUE, 0);
}

void ButtonTooltip::Relay(const MSG& msg) const {
  if (!control_) return;
  // The message parameter is not const, so the control gets a copy.
  MSG copy = msg;
  ::SendMessageW(control_.get(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&copy));
}

}  // namespace quorvane
