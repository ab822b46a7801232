/*
 * Turns a label's alignment, wrapping and effect choices into DrawText flags and pixel offsets,
 * without calling the system.
 */
#include "widgets/label_text_rules.h"

#include <algorithm>

namespace quorvane {

// Centred, unwrapped, bottom-aligned text gives 0x100 + 0x1 + 0x20 + 0x8 = 0x129.
uint32_t LabelTextFlags(int32_t h_align, int32_t word_wrap, int32_t v_align) {
  uint32_t flags = kDtNoClip;
  if (h_align == 1) flags |= kDtCenter;
  if (h_align == 2) flags |= kDtRight;
  // DrawText centres vertically only on a single line, so wrapped text starts at the top.
  if (word_wrap == 1) return flags | kDtWordBreak | kDtVCenter;
  flags |= kDtSingleLine;
  if (v_align == 1) flags |= kDtVCenter;
  if (v_align == 2) flags |= kDtBottom;
  return flags;
}

LabelEffectPlan PlanLabelEffect(int32_t effect) {
  constexpr uint32_t kWhite = 0x00FFFFFF;
  constexpr uint32_t kBlack = 0x00000000;
  switch (effect) {
    case 1: return {true, kWhite, 1, 1, 0, 0};
    case 2: return {true, kWhite, 0, 0, 1, 1};
    case 3: return {true, kBlack, 2, 2, 0, 0};
    default: return {};
  }
}

int32_t ClampChoice(int32_t value, int32_t highest) { return std::clamp(value, 0, highest); }

}  // namespace quorvane
