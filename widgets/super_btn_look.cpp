/*
 * Turns a button's state flags into drawing decisions without touching a device context. The
 * functions keep no state and do not call one another, so a painter may ask them in any order.
 * Hover or pressed outranks focus for both background and caption, so the two colours come from
 * the same pair.
 */
#include "widgets/super_btn_look.h"

#include <algorithm>

namespace quorvane {
namespace {

bool IsFlat(int32_t btn_style) { return btn_style != kBtnStyle3D; }

}  // namespace

PictureChoice ChoosePicture(const ButtonState& state, SlotsPresent present) {
  PictureChoice out;
  if (!present.in && !present.out) return out;
  StateSlot slot;
  if (state.disabled) {
    if (present.disabled) {
      out.slot = StateSlot::kDisabled;
      return out;
    }
    slot = StateSlot::kIn;
    out.embossed = true;
  } else {
    slot = !state.pressed && (state.check_box || !state.hover) ? StateSlot::kOut : StateSlot::kIn;
  }
  // Gives way to the slot that exists. One of the two is present here, so the lines cannot undo
  // each other: pressed with only Out goes kIn, then kOut, and stays there.
  if (slot == StateSlot::kIn && !present.in) slot = StateSlot::kOut;
  if (slot == StateSlot::kOut && !present.out) slot = StateSlot::kIn;
  out.slot = slot;
  return out;
}

BackgroundChoice ChooseBackground(const ButtonState& state, const ButtonColours& colours, int32_t btn_style) {
  if (state.hover || state.pressed) {
    return {colours.bk_in, btn_style == kBtnStyleXP ? BackgroundShape::kRoundedRectangle : BackgroundShape::kRectangle};
  }
  return {state.focused ? colours.bk_focus : colours.bk_out, BackgroundShape::kRectangle};
}

uint32_t ChooseCaptionColour(const ButtonState& state, const ButtonColours& colours) {
  if (state.hover || state.pressed) return colours.fg_in;
  return state.focused ? colours.fg_focus : colours.fg_out;
}

BorderKind ChooseBorder(const ButtonState& state, int32_t btn_style, bool draw_border) {
  // Tested first, so draw_border has no say for 3D.
  if (!IsFlat(btn_style)) return state.pressed ? BorderKind::kShadowFrame : BorderKind::kRaisedEdge;
  if (!draw_border || btn_style == kBtnStyleXP) return BorderKind::kNone;
  if (state.pressed) return BorderKind::kThinSunken;
  return state.hover ? BorderKind::kThinRaised : BorderKind::kNone;
}


}  // namespace quorvane
