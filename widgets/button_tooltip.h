// The tooltip control of one image button: created on first need, deactivated until a
// text is set, one tool (id 1) over the button's client rectangle.
#pragma once

#include <windows.h>

#include <string>

#include "handles/unique_handle.h"

namespace quorvane {

class ButtonTooltip {
 public:
  // Creates the control for `button` unless it exists: deactivated, tips at most 400
  // pixels wide. Does nothing more when the system refuses.
  void EnsureCreated(HWND button);
  // A non-empty text adds tool 1 over the button's client rectangle (first time), sets
  // its text and activates the control; an empty text removes the tool.
  void SetText(HWND button, const std::string& text);
  // Hands a message of the button to the control (TTM_RELAYEVENT); nothing before it exists.
  void Relay(const MSG& msg) const;

  HWND control() const { return control_.get(); }

 private:
  UniqueWindow control_;
  bool has_tool_ = false;
};

}  // namespace quorvane
