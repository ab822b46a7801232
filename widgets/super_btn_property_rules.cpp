/*
 * Answers two questions about a property index without keeping state: what a written choice
 * becomes, and whether the property matters in the present configuration. The second answer
 * depends on other properties, so writing BtnStyle, CheckBox, DefaultColor, StandardSound or a
 * picture can change it for their dependants.
 */
#include "widgets/super_btn_property_rules.h"

#include <algorithm>

#include "widgets/super_btn_look.h"

namespace quorvane {

int32_t ClampSuperBtnChoice(int32_t index, int32_t value) {
  switch (index) {
    case kSuperBtnBtnStyle: return std::clamp(value, 0, 2);
    case kSuperBtnAlignStyle: return std::clamp(value, 0, 3);
    case kSuperBtnPressStyle:
    case kSuperBtnDefaultStyle: return std::clamp(value, 0, 1);
    default: return value;
  }
}

bool SuperBtnPropertyEnabled(const SuperBtnProperties& props, int32_t index) {
  const bool three_d = props.BtnStyle == kBtnStyle3D;
  switch (index) {
    case kSuperBtnChecked: return props.CheckBox != 0;
    case kSuperBtnDrawBorder:
    case kSuperBtnDrawFocus: return !three_d;
    case kSuperBtnTransColorOut: return !props.PicOut.empty();
    case kSuperBtnTransColorIn: return !props.PicIn.empty();
    case kSuperBtnTransColorDisabled: return !props.PicDisabled.empty();
    case kSuperBtnFgColorOut:
    case kSuperBtnBkColorOut:
    case kSuperBtnFgColorIn:
    case kSuperBtnBkColorIn:
    case kSuperBtnFgColorFocus:
    case kSuperBtnBkColorFocus: return props.DefaultColor == 0;
    // Hover is set only for flat styles, so a 3D button has no moment for this sound.
    case kSuperBtnOverSound: return props.StandardSound == 0 && !three_d;
    case kSuperBtnClickSound: return props.StandardSound == 0;
    case kSuperBtnDefaultStyle: return props.CheckBox == 0;
    // Known indices without a rule are enabled; -1 and 27 are not.
    default: return index >= 0 && index < kSuperBtnPropertyCount;
  }
}

}  // namespace quorvane
