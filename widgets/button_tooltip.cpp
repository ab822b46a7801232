#include "widgets/button_tooltip.h"

#include <commctrl.h>

#include "app/late_bound_system_function.h"

namespace quorvane {
namespace {

constexpr UINT_PTR kToolId = 1;
constexpr int kMaxTipWidth = 400;

TOOLINFOA ToolOf(HWND button) {
  TOOLINFOA tool{};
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
  INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_BAR_CLASSES};
  if (init_common_controls == nullptr || !init_common_controls(&classes)) return;
  control_.reset(::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, button, nullptr,
                                   ::GetModuleHandleA(nullptr), nullptr));
  if (!control_) return;
  ::SendMessageA(control_.get(), TTM_ACTIVATE, FALSE, 0);
  ::SendMessageA(control_.get(), TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
}

void ButtonTooltip::SetText(HWND button, const std::string& text) {
  EnsureCreated(button);
  if (!control_) return;
  TOOLINFOA tool = ToolOf(button);
  if (text.empty()) {
    if (has_tool_) ::SendMessageA(control_.get(), TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    has_tool_ = false;
    return;
  }
  tool.lpszText = const_cast<char*>(text.c_str());
  if (!has_tool_) {
    ::GetClientRect(button, &tool.rect);
    has_tool_ = ::SendMessageA(control_.get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)) != FALSE;
  }
  ::SendMessageA(control_.get(), TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
  ::SendMessageA(control_.get(), TTM_ACTIVATE, TRUE, 0);
}

void ButtonTooltip::Relay(const MSG& msg) const {
  if (!control_) return;
  MSG copy = msg;
  ::SendMessageA(control_.get(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&copy));
}

}  // namespace quorvane
