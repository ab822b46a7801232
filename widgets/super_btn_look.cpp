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
  if (!IsFlat(btn_style)) return state.pressed ? BorderKind::kShadowFrame : BorderKind::kRaisedEdge;
  if (!draw_border || btn_style == kBtnStyleXP) return BorderKind::kNone;
  if (state.pressed) return BorderKind::kThinSunken;
  return state.hover ? BorderKind::kThinRaised : BorderKind::kNone;
}

uint32_t LightenColour(uint32_t colour, int32_t amount) {
  if (amount < -255 || amount > 255) return colour;
  const int32_t channels[3] = {static_cast<int32_t>(colour & 0xFF), static_cast<int32_t>((colour >> 8) & 0xFF),
                               static_cast<int32_t>((colour >> 16) & 0xFF)};
  int32_t step = amount;
  for (int32_t c : channels) step = amount >= 0 ? std::min(step, 255 - c) : std::max(step, -c);
  uint32_t out = colour & 0xFF000000u;
  for (int i = 0; i < 3; ++i) out |= static_cast<uint32_t>(channels[i] + step) << (8 * i);
  return out;
}

}  // namespace quorvane
