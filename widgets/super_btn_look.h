// What the image button shows in each state: which state picture, which background and
// caption colour, which border. Portable: the state is plain flags and colours are
// COLORREF values (0x00BBGGRR).
#pragma once

#include <cstdint>
#include <optional>

#include "template/colour_lightening.h"  // LightenColour

namespace quorvane {

// BtnStyle values.
enum : int32_t {
  kBtnStyleFlat = 0,  // "平面风格"
  kBtnStyle3D = 1,    // "立体风格"
  kBtnStyleXP = 2,    // "XP风格": a flat variant
};

// The three state picture slots.
enum class StateSlot : int32_t { kIn = 0, kOut = 1, kDisabled = 2 };

// One draw request's view of the button.
struct ButtonState {
  bool pressed = false;   // in check-box mode: selected or checked
  bool focused = false;
  bool disabled = false;
  bool hover = false;     // only ever set for flat styles
  bool check_box = false;
};

// Which state pictures are present.
struct SlotsPresent {
  bool in = false, out = false, disabled = false;
};

struct PictureChoice {
  std::optional<StateSlot> slot;  // none: no picture is drawn
  bool embossed = false;          // drawn as a disabled bitmap (no Disabled picture)
};

// The picture to draw: nothing unless In or Out is present; disabled takes Disabled, else
// In embossed; otherwise Out when not pressed and (check-box mode or no hover), else In;
// an empty In or Out gives way to the other.
PictureChoice ChoosePicture(const ButtonState& state, SlotsPresent present);

// The six display colours.
struct ButtonColours {
  uint32_t fg_out = 0, bk_out = 0, fg_in = 0, bk_in = 0, fg_focus = 0, bk_focus = 0;
};

enum class BackgroundShape { kRectangle, kRoundedRectangle };

struct BackgroundChoice {
  uint32_t colour = 0;
  BackgroundShape shape = BackgroundShape::kRectangle;
};

// The background: BkColorIn when hover or pressed (rounded in XP style), else BkColorFocus
// when focused, else BkColorOut.
BackgroundChoice ChooseBackground(const ButtonState& state, const ButtonColours& colours, int32_t btn_style);

// The caption colour of an enabled button: FgColorIn when hover or pressed, FgColorFocus
// when focused, else FgColorOut.
uint32_t ChooseCaptionColour(const ButtonState& state, const ButtonColours& colours);

enum class BorderKind {
  kNone,
  kShadowFrame,   // 3D pressed: a COLOR_BTNSHADOW frame
  kRaisedEdge,    // 3D not pressed: the four polylines
  kThinRaised,    // flat: highlight top-left, shadow bottom-right
  kThinSunken,    // flat pressed: the two exchanged
};

// The border after the background: 3D styles always get one; flat styles only with
// DrawBorder and when pressed or hovered; XP style draws none of the thin ones.
BorderKind ChooseBorder(const ButtonState& state, int32_t btn_style, bool draw_border);


}  // namespace quorvane
