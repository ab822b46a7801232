// The `window` component type: the top-level window of a form. It turns the window
// properties into styles, places itself, handles the form keys (Tab, Enter, Esc, F1),
// chooses the mouse pointer, raises the form's own events and runs the close sequence.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "app/state/event_record.h"
#include "app/live_windows/component.h"
#include "template/window_properties.h"

namespace quorvane {

class DrawablePicture;

// The class registered for forms that name none.
inline constexpr char kFormWindowClass[] = "RavokWindow";

// The styles of a form: the base style and the extended style.
struct FormStyles {
  DWORD style = 0;
  DWORD ex_style = 0;
};

// Styles from Border, ControlBox, MaxButton and MinButton.
FormStyles FormWindowStyles(const WindowProperties& props);

class FormWindow : public Component {
 public:
  // The create operation of the `window` type.
  static Component* Create(const ComponentCreateParams& params);
  ~FormWindow() override;

  bool SetOwnProperty(int index, const PropertyValue& value) override;
  void GetOwnProperty(int index, PropertyValue& value) override;
  std::vector<uint8_t> PropertyBlock() const override;
  bool PreTranslate(MSG& msg) override;

  const WindowProperties& properties() const { return props_; }
  // Windows disabled when this form was loaded modally, with their previous state.
  void RememberDisabled(HWND window, bool was_enabled) { disabled_.push_back({window, was_enabled}); }
  void ReenableDisabled();
  bool modal() const { return modal_; }

  // Paints the background (back picture by its mode, back colour elsewhere) for the clip
  // box `clip` of the client area into `dc`: a window's paint DC or a memory DC in tests.
  // The back picture is decoded on the first call and kept until the form is destroyed.
  void PaintBackground(HDC dc, const RECT& clip);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  FormWindow(const ComponentCreateParams& params, WindowProperties props);

  EventRecord RaiseOwn(int32_t event, std::initializer_list<int32_t> arguments = {});
  void CloseSequence();
  // Returns false when an activation handler destroyed the form.
  [[nodiscard]] bool OnActivate(bool active);
  bool OnSetCursor(HWND target, UINT hit_test);
  bool HandleKey(MSG& msg);
  bool MoveFocusLikeTab();
  bool RaiseDefaultButton(HWND focused);
  void ApplyIcons();
  void ApplyTitle();
  LRESULT Reflect(UINT message, WPARAM wparam, LPARAM lparam, bool& handled);

  struct DisabledWindow {
    HWND window;
    bool was_enabled;
  };

  WindowProperties props_;
  bool modal_ = false;
  bool first_activation_done_ = false;
  bool in_activation_event_ = false;
  bool help_opened_ = false;
  HWND last_focus_ = nullptr;
  HICON large_icon_ = nullptr;  // owned when made from the Icon bytes
  HICON small_icon_ = nullptr;
  std::vector<DisabledWindow> disabled_;
  // The decoded BackPicture; `background_decoded_` once decoding was tried, so bytes that
  // are no picture are not decoded again on every paint.
  std::unique_ptr<DrawablePicture> background_;
  bool background_decoded_ = false;
};

}  // namespace quorvane
