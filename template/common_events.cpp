/*
 * Translates one window message into a common event number and its argument words, without calling
 * the system itself. CommonEventOf picks the event and unpacks the message parameters, while the
 * modifier keys come from the caller, which can first ask CommonEventReportsHeldKeys whether they
 * matter. The two switches must therefore agree on which messages carry the key state.
 */
#include "template/common_events.h"

namespace quorvane {
namespace {

// Message numbers and virtual keys as the system defines them.
enum : uint32_t {
  kWmSetFocus = 0x0007,
  kWmKillFocus = 0x0008,
  kWmKeyDown = 0x0100,
  kWmKeyUp = 0x0101,
  kWmChar = 0x0102,
  kWmSysKeyDown = 0x0104,
  kWmSysKeyUp = 0x0105,
  kWmMouseMove = 0x0200,
  kWmLButtonDown = 0x0201,
  kWmLButtonUp = 0x0202,
  kWmLButtonDblClk = 0x0203,
  kWmRButtonDown = 0x0204,
  kWmRButtonUp = 0x0205,
  kWmMouseWheel = 0x020A,
  kVkShift = 0x10,
  kVkControl = 0x11,
  kVkMenu = 0x12,
  kVkNumpad0 = 0x60,
  kVkNumpad9 = 0x69,
  kVkSubtract = 0x6D,
  kVkDecimal = 0x6E,
  kVkDivide = 0x6F,
};

// One bit per modifier: Ctrl with Alt gives 1 + 4 = 5.
int32_t KeyState(HeldKeys held) {
  return (held.ctrl ? 1 : 0) | (held.shift ? 2 : 0) | (held.alt ? 4 : 0);
}

// Coordinates can be negative, so each half is sign-extended: 0xFFFB gives -5, not 65531.
int32_t LowSigned(intptr_t lparam) { return static_cast<int16_t>(static_cast<uint32_t>(lparam) & 0xFFFF); }
int32_t HighSigned(intptr_t lparam) { return static_cast<int16_t>((static_cast<uint32_t>(lparam) >> 16) & 0xFFFF); }

}  // namespace

int32_t ReportedKeyCode(uint32_t virtual_key) {
  // Keypad 7 (0x67) becomes 0x37, the code of the 7 key in the main row.
  if (virtual_key >= kVkNumpad0 && virtual_key <= kVkNumpad9) return static_cast<int32_t>(virtual_key - kVkNumpad0 + 0x30);
  if (virtual_key == kVkSubtract) return 189;
  if (virtual_key == kVkDecimal) return 190;
  if (virtual_key == kVkDivide) return 191;
  return static_cast<int32_t>(virtual_key);
}

// Focus and character events carry no key state, so their messages fall to the default.
bool CommonEventReportsHeldKeys(uint32_t message) {
  switch (message) {
    case kWmLButtonDown:
    case kWmLButtonUp:
    case kWmLButtonDblClk:
    case kWmRButtonDown:
    case kWmRButtonUp:
    case kWmMouseMove:
    case kWmKeyDown:
    case kWmSysKeyDown:
    case kWmKeyUp:
    case kWmSysKeyUp:
    case kWmMouseWheel: return true;
    default: return false;
  }
}

std::optional<CommonEvent> CommonEventOf(uint32_t message, uintptr_t wparam, intptr_t lparam, HeldKeys held) {
  const auto mouse = [&](int32_t event) {
    return CommonEvent{event, {LowSigned(lparam), HighSigned(lparam), KeyState(held)}};
  };
  switch (message) {
    case kWmLButtonDown: return mouse(kCommonLeftDown);
    case kWmLButtonUp: return mouse(kCommonLeftUp);
    case kWmLButtonDblClk: return mouse(kCommonLeftDoubleClick);
    case kWmRButtonDown: return mouse(kCommonRightDown);
    case kWmRButtonUp: return mouse(kCommonRightUp);
    case kWmMouseMove: return mouse(kCommonMouseMove);
    case kWmSetFocus: return CommonEvent{kCommonFocusGained, {}};
    case kWmKillFocus: return CommonEvent{kCommonFocusLost, {}};
    case kWmKeyDown:
    case kWmSysKeyDown:
    case kWmKeyUp:
    case kWmSysKeyUp: {
      // `held` is this call's own copy, so clearing a flag affects this event alone. Pressing
      // Shift while Ctrl is down reports key 0x10 with state 1.
      const uint32_t key = static_cast<uint32_t>(wparam);
      // A modifier key is not reported as held for itself.
      if (key == kVkControl) held.ctrl = false;
      if (key == kVkShift) held.shift = false;
      if (key == kVkMenu) held.alt = false;
      // The system-key messages, sent for keys pressed with Alt, share the ordinary key events.
      const bool down = message == kWmKeyDown || message == kWmSysKeyDown;
      return CommonEvent{down ? kCommonKeyDown : kCommonKeyUp, {ReportedKeyCode(key), KeyState(held)}};
    }
    case kWmChar: return CommonEvent{kCommonCharacter, {static_cast<int32_t>(wparam)}};
    case kWmMouseWheel: {
      const int32_t delta = static_cast<int16_t>((static_cast<uint32_t>(wparam) >> 16) & 0xFFFF);
      // Whole notches of 120, cut toward zero: -240 gives -2 and 60 gives 0.
      return CommonEvent{kCommonWheel, {delta / 120, KeyState(held)}};
    }
    default: return std::nullopt;
  }
}

}  // namespace quorvane
