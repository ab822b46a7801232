// The image button's own property numbers and the rules about their values that need no
// window: the choice ranges and which properties mean something in a configuration.
#pragma once

#include <cstdint>

#include "template/super_btn_properties.h"

namespace quorvane {

// Own property indices (property index - 8).
enum SuperBtnProperty : int32_t {
  kSuperBtnBtnStyle = 0,
  kSuperBtnCheckBox = 1,
  kSuperBtnChecked = 2,
  kSuperBtnAlignStyle = 3,
  kSuperBtnPressStyle = 4,
  kSuperBtnDrawBorder = 5,
  kSuperBtnDrawFocus = 6,
  kSuperBtnPicOut = 7,
  kSuperBtnTransColorOut = 8,
  kSuperBtnPicIn = 9,
  kSuperBtnTransColorIn = 10,
  kSuperBtnPicDisabled = 11,
  kSuperBtnTransColorDisabled = 12,
  kSuperBtnFont = 13,
  kSuperBtnCaption = 14,
  kSuperBtnDefaultColor = 15,
  kSuperBtnFgColorOut = 16,
  kSuperBtnBkColorOut = 17,
  kSuperBtnFgColorIn = 18,
  kSuperBtnBkColorIn = 19,
  kSuperBtnFgColorFocus = 20,
  kSuperBtnBkColorFocus = 21,
  kSuperBtnStandardSound = 22,
  kSuperBtnOverSound = 23,
  kSuperBtnClickSound = 24,
  kSuperBtnToolTip = 25,
  kSuperBtnDefaultStyle = 26,
  kSuperBtnPropertyCount = 27,
};

// A written choice clamped into its range: BtnStyle 0..2, AlignStyle 0..3, PressStyle and
// DefaultStyle 0..1 (negative -> 0, too large -> the maximum). Other indices pass unchanged.
int32_t ClampSuperBtnChoice(int32_t index, int32_t value);

// Whether own property `index` means something for `props` (what a designer greys out):
// Checked only in check-box mode, DrawBorder/DrawFocus only for non-3D styles, a key
// colour only with its picture, the six colours only without DefaultColor, OverSound only
// without StandardSound and not 3D, ClickSound only without StandardSound, DefaultStyle
// only without CheckBox; the rest always. False for unknown indices.
bool SuperBtnPropertyEnabled(const SuperBtnProperties& props, int32_t index);

}  // namespace quorvane
