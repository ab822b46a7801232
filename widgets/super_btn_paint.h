// Drawing one image button: background, border, state picture, caption and focus
// rectangle, in that order, from a plain description of the button, so the same drawing
// serves WM_DRAWITEM and a memory DC.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "widgets/keyed_picture.h"
#include "widgets/super_btn_layout.h"
#include "widgets/super_btn_look.h"

namespace quorvane {

struct SuperBtnPaint {
  ButtonState state;
  int32_t btn_style = kBtnStyleFlat;
  bool draw_border = true;
  bool draw_focus = false;
  bool default_button = false;
  int32_t align_style = kAlignPictureLeft;
  BoxOffset press_offset{1, 1};
  ButtonColours colours;  // display colours, sentinels already replaced
  // Indexed by StateSlot (In, Out, Disabled); nullptr for an empty slot.
  std::array<const KeyedPicture*, 3> pictures{};
  std::string caption;
  HFONT font = nullptr;
  int client_width = 0;
};

// Draws the button into `dc` over the item rectangle `item`.
void PaintSuperBtn(HDC dc, const RECT& item, const SuperBtnPaint& button);

}  // namespace quorvane
