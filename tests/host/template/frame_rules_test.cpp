// Portable rules the live windows apply: which common event a message raises and with
// which arguments, and the fields of a font property.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "template/common_events.h"
#include "template/font_fields.h"

namespace quorvane {
namespace {

// Each case gives a window message with its raw parameters and expects the event number and the
// argument list. Mouse events carry x, y and the held keys, key events the key code and the held
// keys, and focus events nothing.
TEST(CommonEvents, MessagesBecomeTheirEventsWithArguments) {
  // The flags are Ctrl, Shift and Alt, reported as 1, 2 and 4 added together, so these two held
  // give 3.
  const HeldKeys ctrl_shift{true, true, false};
  const HeldKeys none{};
  // Packs a point as mouse messages do, x in the low word and y in the high. Going through
  // uint16_t keeps a negative x from spilling its sign into y; (5, -3) becomes 0xFFFD0005, and the
  // code under test must extend the sign again to get -3 back.
  const auto at = [](int16_t x, int16_t y) {
    return static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) | static_cast<uint16_t>(x));
  };
  struct Case {
    uint32_t message;
    uintptr_t wparam;
    intptr_t lparam;
    HeldKeys held;
    int32_t event;
    std::vector<int32_t> arguments;
  } cases[] = {
      {0x0201, 0, at(5, -3), ctrl_shift, kCommonLeftDown, {5, -3, 3}},
      {0x0202, 0, at(7, 8), none, kCommonLeftUp, {7, 8, 0}},
      {0x0203, 0, at(1, 2), none, kCommonLeftDoubleClick, {1, 2, 0}},
      {0x0204, 0, at(1, 2), {false, false, true}, kCommonRightDown, {1, 2, 4}},
      {0x0205, 0, at(1, 2), none, kCommonRightUp, {1, 2, 0}},
      {0x0200, 0, at(640, 480), none, kCommonMouseMove, {640, 480, 0}},
      {0x0007, 0, 0, none, kCommonFocusGained, {}},
      {0x0008, 0, 0, none, kCommonFocusLost, {}},
      {0x0100, 0x41, 0, ctrl_shift, kCommonKeyDown, {0x41, 3}},
      {0x0101, 0x41, 0, none, kCommonKeyUp, {0x41, 0}},
      {0x0102, 'a', 0, none, kCommonCharacter, {'a'}},
      // The wheel: steps of 120, negative towards the user.
      {0x020A, static_cast<uintptr_t>(static_cast<uint16_t>(-240)) << 16, 0, none, kCommonWheel, {-2, 0}},
      // A modifier key is not reported as held for itself.
      {0x0100, 0x11, 0, {true, true, false}, kCommonKeyDown, {0x11, 2}},
      {0x0104, 0x12, 0, {false, false, true}, kCommonKeyDown, {0x12, 0}},
      {0x0100, 0x10, 0, {false, true, false}, kCommonKeyDown, {0x10, 0}},
      // Keypad digits and signs arrive as the main keyboard's.
      {0x0100, 0x67, 0, none, kCommonKeyDown, {0x37, 0}},
      {0x0100, 0x6D, 0, none, kCommonKeyDown, {189, 0}},
      {0x0100, 0x6E, 0, none, kCommonKeyDown, {190, 0}},
      {0x0100, 0x6F, 0, none, kCommonKeyDown, {191, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.message << " " << c.wparam);
    const std::optional<CommonEvent> event = CommonEventOf(c.message, c.wparam, c.lparam, c.held);
    // Stops the test before an empty result is dereferenced below.
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->event, c.event);
    EXPECT_EQ(event->arguments, c.arguments);
  }
  EXPECT_FALSE(CommonEventOf(0x000F, 0, 0, none).has_value()) << "WM_PAINT raises nothing";
}

// Components ask the system for the modifier keys only where the event reports them: every
// message whose event changes with the held keys asks, and no other.
TEST(CommonEvents, TheHeldKeysAreAskedForExactlyWhereTheEventReportsThem) {
  const HeldKeys none{};
  const HeldKeys all{true, true, true};
  int asking = 0;
  for (uint32_t message = 0; message < 0x0400; ++message) {
    bool reports = false;
    // Two parameters are tried because no single one suits all messages: 0x41 is an ordinary key,
    // for which no held modifier is left out, and 0x78 in the high word is one wheel step of 120.
    for (const uintptr_t wparam : {uintptr_t{0x41}, uintptr_t{0x78} << 16}) {
      const std::optional<CommonEvent> without = CommonEventOf(message, wparam, 0x00050007, none);
      const std::optional<CommonEvent> with = CommonEventOf(message, wparam, 0x00050007, all);
      // A message counts as reporting when holding the keys changes its arguments for either
      // parameter. This is found from the events themselves, so the expected answer needs no list
      // of messages that would have to be kept in step.
      reports = reports || (without.has_value() && without->arguments != with->arguments);
    }
    EXPECT_EQ(CommonEventReportsHeldKeys(message), reports) << std::hex << message;
    asking += reports ? 1 : 0;
  }
  // The fixed total guards the loop above: if no event reported held keys and the question always
  // answered no, every comparison would still agree.
  EXPECT_EQ(asking, 11) << "six mouse messages, four key messages and the wheel";
}

// Font fields are written and read as property values but stored in the units of the font block,
// so each group checks a conversion and not a plain copy.
TEST(FontFields, AngleBoldSizeAndFaceFollowTheirRules) {
  FontBlock font;
  // Angles are tenths of a degree brought into one full turn of 3600: -900 becomes 2700, and 7300
  // below becomes 100. Escapement and Orientation are set together.
  WriteFontField(font, kFontAngle, -900, 96);
  EXPECT_EQ(font.Escapement, 2700);
  EXPECT_EQ(font.Orientation, 2700);
  WriteFontField(font, kFontAngle, 7300, 96);
  EXPECT_EQ(ReadFontField(font, kFontAngle, 96), 100);

  // Any non-zero value writes weight 700, and reading counts a font as bold from 700 up, so 699
  // reads as not bold.
  WriteFontField(font, kFontBold, 5, 96);
  EXPECT_EQ(font.Weight, 700);
  font.Weight = 699;
  EXPECT_EQ(ReadFontField(font, kFontBold, 96), 0);

  // Points become pixels at 72 to the inch: 9 * 96 / 72 is 12, stored negative as a character
  // height. Read at 120 dots, the same height gives 12 * 72 / 120 = 7.2, hence 7, so both
  // directions need the same resolution.
  WriteFontField(font, kFontPointSize, -9, 96);  // the size's magnitude counts
  EXPECT_EQ(font.Height, -12);
  EXPECT_EQ(ReadFontField(font, kFontPointSize, 96), 9);
  EXPECT_EQ(ReadFontField(font, kFontPointSize, 120), 7);

  WriteFontField(font, kFontUnderline, 1, 96);
  WriteFontField(font, kFontStrikeOut, 1, 96);
  WriteFontField(font, kFontItalic, 0, 96);
  EXPECT_EQ(font.Underline, 1);
  EXPECT_EQ(font.StrikeOut, 1);
  EXPECT_EQ(font.Italic, 0);

  // The face name has room for 31 bytes and its terminator. A name that is empty or too long gives
  // the default face and is not cut short.
  WriteFontFace(font, "Tahoma");
  EXPECT_EQ(font.Face(), "Tahoma");
  WriteFontFace(font, "");
  EXPECT_EQ(font.Face(), kDefaultFontFace);
  WriteFontFace(font, std::string(32, 'x'));
  EXPECT_EQ(font.Face(), kDefaultFontFace) << "32 bytes leave no room for the terminator";
  WriteFontFace(font, std::string(31, 'y'));
  EXPECT_EQ(font.Face(), std::string(31, 'y'));
}

}  // namespace
}  // namespace quorvane
