// The `SuperBtn` component type ("超级按钮"): an owner-drawn push button with three state
// pictures keyed by colour, a caption whose colour follows the state, hover tracking for
// the flat styles, sounds on arrival and on click, a tooltip and a check-box mode. It
// reports its one event, 被单击 (event 0), after the click sound has started.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <vector>

#include "handles/unique_handle.h"
#include "app/live_windows/component.h"
#include "template/super_btn_properties.h"
#include "widgets/button_sound.h"
#include "widgets/button_tooltip.h"
#include "widgets/keyed_picture.h"
#include "widgets/super_btn_look.h"

namespace quorvane {

class SuperBtn : public Component {
 public:
  // The create operation: nullptr when the block is rejected or the window cannot be made.
  static Component* Create(const ComponentCreateParams& params);

  bool SetOwnProperty(int index, const PropertyValue& value) override;
  void GetOwnProperty(int index, PropertyValue& value) override;
  std::vector<uint8_t> PropertyBlock() const override;
  bool PreTranslate(MSG& msg) override;
  bool IsDefaultButton() const override { return default_button_; }
  bool HandleReflected(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

  // Draws the button as the system's draw request describes it (ODS_* bits in
  // `item_state`) into `dc` over `item`.
  void Paint(HDC dc, const RECT& item, UINT item_state);

  bool hover() const { return hover_; }
  HWND tooltip_control() const { return tooltip_.control(); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  SuperBtn(const ComponentCreateParams& params, SuperBtnProperties props);

  void TakeStyleBack();
  ButtonColours DisplayColours() const;
  void PreparePicture(StateSlot slot, bool redraw);
  void ApplyFont();
  void PlaySound(const WaveBytes& sound) const;
  void OnMouseMove(WPARAM wparam, LPARAM lparam);
  void ClearHover();
  void OnClicked();
  void HandOnFocus();
  void Invalidate(bool erase) const;
  bool IsFlat() const { return props_.BtnStyle != kBtnStyle3D; }

  SuperBtnProperties props_;
  bool design_mode_ = false;
  bool check_box_ = false;
  bool checked_ = false;
  bool default_button_ = false;
  bool hover_ = false;
  std::array<std::optional<KeyedPicture>, 3> pictures_;  // In, Out, Disabled
  WaveBytes over_sound_;
  WaveBytes click_sound_;
  UniqueGdiObject font_;
  ButtonTooltip tooltip_;
};

}  // namespace quorvane
