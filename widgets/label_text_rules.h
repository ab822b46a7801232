// How the transparent label and the hyperlink lay out their text: the DrawText flags,
// the effect copies of a label, and the clamps of their choice properties. Portable: the
// flag values are the system's own DT_ values.
#pragma once

#include <cstdint>

namespace quorvane {

// DrawText flags (the system's values).
enum : uint32_t {
  kDtCenter = 0x0001,
  kDtRight = 0x0002,
  kDtVCenter = 0x0004,
  kDtBottom = 0x0008,
  kDtWordBreak = 0x0010,
  kDtSingleLine = 0x0020,
  kDtNoClip = 0x0100,
  kDtNoPrefix = 0x0800,
};

// The label's flags: never clipped; horizontal alignment; word wrap (then laid out from the
// top) or a single line with its vertical alignment.
uint32_t LabelTextFlags(int32_t h_align, int32_t word_wrap, int32_t v_align);

// The link's flags: one centred line, never clipped, no prefix characters.
constexpr uint32_t kLinkTextFlags = kDtCenter | kDtVCenter | kDtSingleLine | kDtNoClip | kDtNoPrefix;

// The copy a label effect draws before the text itself.
struct LabelEffectPlan {
  bool copy = false;
  uint32_t copy_colour = 0;  // COLORREF
  int32_t copy_dx = 0, copy_dy = 0;  // offset of the copy
  int32_t text_dx = 0, text_dy = 0;  // offset of the text itself
};

// 0 none, 1 engraved (white copy one pixel right and down), 2 embossed (white copy in
// place, the text one pixel right and down), 3 shadow (black copy two pixels away).
LabelEffectPlan PlanLabelEffect(int32_t effect);

// A choice clamped into 0..highest (negative to 0).
int32_t ClampChoice(int32_t value, int32_t highest);

}  // namespace quorvane
