// Which picture, colours and border the image button shows in each state, the hover
// colour and the property rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "widgets/super_btn_look.h"
#include "widgets/super_btn_property_rules.h"

namespace quorvane {
namespace {

using Slot = StateSlot;

// A missing picture falls back to another slot: Out stands in for In and In for Out, and a
// disabled button without its own picture takes In before Out and embosses it. The Disabled
// picture is never lent to other states, so a button that has nothing else shows no picture at
// all.
TEST(SuperBtnLook, ChoosesTheStatePicture) {
  // The three flags are In, Out and Disabled, in that order. Swapping the first two would still
  // compile but turn the single-picture cases round.
  const SlotsPresent all{true, true, true};
  const SlotsPresent in_out{true, true, false};
  const SlotsPresent out_only{false, true, false};
  const SlotsPresent in_only{true, false, false};
  const SlotsPresent disabled_only{false, false, true};
  // Each state raises only the flags it is set up with below; normal keeps the defaults, so its
  // expectations rest on every flag starting off.
  ButtonState normal, hover, pressed, disabled, check_hover, check_pressed, hover_pressed_check;
  hover.hover = true;
  pressed.pressed = true;
  disabled.disabled = true;
  // A check box shows its state through pressed alone. Hover has no say, so an unchecked box under
  // the pointer keeps its Out picture while a plain button would change to In.
  check_hover.check_box = check_hover.hover = true;
  check_pressed.check_box = check_pressed.pressed = true;
  struct Case {
    const char* name;
    ButtonState state;
    SlotsPresent present;
    // An empty slot means that no picture is drawn, which differs from falling back to one that is
    // present.
    std::optional<Slot> slot;
    bool embossed;
  } cases[] = {
      {"normal", normal, all, Slot::kOut, false},
      {"hover", hover, all, Slot::kIn, false},
      {"pressed", pressed, all, Slot::kIn, false},
      {"disabled", disabled, all, Slot::kDisabled, false},
      {"disabled without its picture: In embossed", disabled, in_out, Slot::kIn, true},
      {"disabled with Out only: Out embossed", disabled, out_only, Slot::kOut, true},
      {"Out only when hovered", hover, out_only, Slot::kOut, false},
      {"Out only when pressed", pressed, out_only, Slot::kOut, false},
      {"In only when normal", normal, in_only, Slot::kIn, false},
      {"only Disabled: nothing, even disabled", disabled, disabled_only, std::nullopt, false},
      {"only Disabled, normal", normal, disabled_only, std::nullopt, false},
      {"check box ignores hover", check_hover, all, Slot::kOut, false},
      {"check box checked", check_pressed, all, Slot::kIn, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureChoice choice = ChoosePicture(c.state, c.present);
    EXPECT_EQ(choice.slot, c.slot);
    // Embossing is checked apart from the slot because a disabled button and a hovered one can
    // both choose In, and this flag is then the sole difference.
    EXPECT_EQ(choice.embossed, c.embossed);
  }
}

// Hover and pressed share the In colours and win over focus, which in turn wins over the normal
// colours. The style decides only the shape and the border: the XP style marks hover and press by
// rounding the background, the 3D style by its edge.
TEST(SuperBtnLook, BackgroundCaptionColourAndBorderFollowTheState) {
  // Six different small numbers let a result name its source. Background 4 with caption 3 can only
  // be the In pair, so a mix-up between pairs, or between text and background, shows at once.
  const ButtonColours colours{1, 2, 3, 4, 5, 6};  // fg out, bk out, fg in, bk in, fg focus, bk focus
  ButtonState normal, hover, pressed, focused, focused_hover;
  hover.hover = true;
  pressed.pressed = true;
  focused.focused = true;
  focused_hover.focused = focused_hover.hover = true;
  struct Case {
    const char* name;
    ButtonState state;
    int32_t style;
    // This switch governs the thin border of the flat style. The 3D cases pass false and still
    // expect an edge.
    bool draw_border;
    uint32_t background, caption;
    BackgroundShape shape;
    BorderKind border;
  } cases[] = {
      {"flat normal", normal, kBtnStyleFlat, true, 2, 1, BackgroundShape::kRectangle, BorderKind::kNone},
      {"flat hover", hover, kBtnStyleFlat, true, 4, 3, BackgroundShape::kRectangle, BorderKind::kThinRaised},
      {"flat pressed", pressed, kBtnStyleFlat, true, 4, 3, BackgroundShape::kRectangle, BorderKind::kThinSunken},
      {"flat hover without DrawBorder", hover, kBtnStyleFlat, false, 4, 3, BackgroundShape::kRectangle,
       BorderKind::kNone},
      {"flat focused", focused, kBtnStyleFlat, true, 6, 5, BackgroundShape::kRectangle, BorderKind::kNone},
      {"hover wins over focus", focused_hover, kBtnStyleFlat, true, 4, 3, BackgroundShape::kRectangle,
       BorderKind::kThinRaised},
      {"XP hover: rounded, no thin border", hover, kBtnStyleXP, true, 4, 3, BackgroundShape::kRoundedRectangle,
       BorderKind::kNone},
      {"XP pressed", pressed, kBtnStyleXP, true, 4, 3, BackgroundShape::kRoundedRectangle, BorderKind::kNone},
      {"XP normal", normal, kBtnStyleXP, true, 2, 1, BackgroundShape::kRectangle, BorderKind::kNone},
      {"3D normal: raised edge even without DrawBorder", normal, kBtnStyle3D, false, 2, 1,
       BackgroundShape::kRectangle, BorderKind::kRaisedEdge},
      {"3D pressed", pressed, kBtnStyle3D, false, 4, 3, BackgroundShape::kRectangle, BorderKind::kShadowFrame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Background and caption are chosen by separate calls that must agree on the state. If their
    // order of precedence drifted apart, a focused button under the pointer could pair the focus
    // text with the hover background.
    const BackgroundChoice background = ChooseBackground(c.state, colours, c.style);
    EXPECT_EQ(background.colour, c.background);
    EXPECT_EQ(background.shape, c.shape);
    EXPECT_EQ(ChooseCaptionColour(c.state, colours), c.caption);
    EXPECT_EQ(ChooseBorder(c.state, c.style, c.draw_border), c.border);
  }
}

// One amount is added to all three channels, cut down to the room of the channel nearest its
// limit. This keeps the differences between channels, where clamping each by itself would shift
// the hue.
TEST(SuperBtnLook, LighteningKeepsTheHueAndStopsAtWhite) {
  EXPECT_EQ(LightenColour(0x00F0F0F0, 32), 0x00FFFFFFu);                 // 240,240,240: only 15 of room
  // The lowest byte is red. Here red 212 has 43 of room, more than 32, so the whole amount applies
  // and 212, 208, 200 become 244, 240, 232.
  EXPECT_EQ(LightenColour(0x00C8D0D4, 32), 0x00E8F0F4u);                 // 212,208,200 -> 244,240,232
  EXPECT_EQ(LightenColour(0x00000000, 32), 0x00202020u);
  EXPECT_EQ(LightenColour(0x0000FF10, 32), 0x0000FF10u);                 // green already full: no room
  // Blue is 16, so only 16 of the 32 can be taken: 48, 32, 16 become 32, 16, 0.
  EXPECT_EQ(LightenColour(0x00102030, -32), 0x00001020u);  // darkening stops when blue reaches 0
  EXPECT_EQ(LightenColour(0x00000000, 255), 0x00FFFFFFu);                // the largest amounts still apply
  EXPECT_EQ(LightenColour(0x00FFFFFF, -255), 0x00000000u);
  // An amount beyond 255 either way is ignored and not cut to 255; otherwise this call would give
  // white.
  EXPECT_EQ(LightenColour(0x00102030, 256), 0x00102030u);                // out of range: unchanged
  EXPECT_EQ(LightenColour(0x00102030, -256), 0x00102030u);
}

// Clamping brings a choice to the nearest end of its own range, so 5 becomes 2 for one property
// and 3 for another. Whether a property applies depends on the current values of the others, so it
// must be asked again after each change.
TEST(SuperBtnPropertyRules, ClampsChoicesAndTellsWhichPropertiesApply) {
  EXPECT_EQ(ClampSuperBtnChoice(kSuperBtnBtnStyle, 5), 2);
  EXPECT_EQ(ClampSuperBtnChoice(kSuperBtnAlignStyle, 5), 3);
  EXPECT_EQ(ClampSuperBtnChoice(kSuperBtnPressStyle, -3), 0);
  EXPECT_EQ(ClampSuperBtnChoice(kSuperBtnDefaultStyle, 2), 1);
  EXPECT_EQ(ClampSuperBtnChoice(kSuperBtnFgColorIn, 0x00FF0000), 0x00FF0000) << "a colour is no choice";

  SuperBtnProperties props;  // defaults: flat, no check box, DefaultColor on, no pictures
  EXPECT_FALSE(SuperBtnPropertyEnabled(props, kSuperBtnChecked));
  EXPECT_FALSE(SuperBtnPropertyEnabled(props, kSuperBtnTransColorOut));
  EXPECT_FALSE(SuperBtnPropertyEnabled(props, kSuperBtnBkColorIn));
  EXPECT_TRUE(SuperBtnPropertyEnabled(props, kSuperBtnOverSound));
  EXPECT_TRUE(SuperBtnPropertyEnabled(props, kSuperBtnDefaultStyle));
  // Four properties change together, so the checks that follow show the joint outcome. The key
  // colour follows the Out picture, the In background follows DefaultColor being off, and Checked
  // follows CheckBox.
  props.BtnStyle = kBtnStyle3D;
  props.CheckBox = 1;
  props.PicOut = {1};
  props.DefaultColor = 0;
  EXPECT_TRUE(SuperBtnPropertyEnabled(props, kSuperBtnChecked));
  EXPECT_FALSE(SuperBtnPropertyEnabled(props, kSuperBtnDrawFocus));
  EXPECT_TRUE(SuperBtnPropertyEnabled(props, kSuperBtnTransColorOut));
  EXPECT_TRUE(SuperBtnPropertyEnabled(props, kSuperBtnBkColorIn));
  EXPECT_FALSE(SuperBtnPropertyEnabled(props, kSuperBtnOverSound)) << "a 3D button never plays it";
  EXPECT_TRUE(SuperBtnPropertyEnabled(props, kSuperBtnClickSound));
  EXPECT_FALSE(SuperBtnPropertyEnabled(props, kSuperBtnDefaultStyle));
  // The standard sound takes the place of the button's own click sound, so that property stops
  // applying although nothing else has changed.
  props.StandardSound = 1;
  EXPECT_FALSE(SuperBtnPropertyEnabled(props, kSuperBtnClickSound));
  EXPECT_FALSE(SuperBtnPropertyEnabled(props, 27));
}

TEST(SuperBtnPropertyRules, EachKeyColourFollowsItsOwnPictureOnly) {
  struct Case {
    int32_t key;
    // A pointer to member lets one loop body fill or clear whichever picture belongs to the key
    // colour of the case.
    std::vector<uint8_t> SuperBtnProperties::*picture;
  } cases[] = {
      {kSuperBtnTransColorOut, &SuperBtnProperties::PicOut},
      {kSuperBtnTransColorIn, &SuperBtnProperties::PicIn},
      {kSuperBtnTransColorDisabled, &SuperBtnProperties::PicDisabled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    SuperBtnProperties own_only;
    own_only.*c.picture = {1};
    EXPECT_TRUE(SuperBtnPropertyEnabled(own_only, c.key));
    // The reverse case: the other two pictures are present and only the matching one is gone. A
    // rule that accepted any picture would pass the first check and fail here.
    SuperBtnProperties all_but_own;
    all_but_own.PicOut = all_but_own.PicIn = all_but_own.PicDisabled = {1};
    (all_but_own.*c.picture).clear();
    EXPECT_FALSE(SuperBtnPropertyEnabled(all_but_own, c.key));
  }
}

}  // namespace
}  // namespace quorvane
