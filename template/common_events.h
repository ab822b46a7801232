// The common events every component raises from its mouse, keyboard and focus
// messages: which event a message is, and its argument words. Portable: the message
// numbers and virtual-key codes are the system's own values.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

enum : int32_t {
  kCommonLeftDown = -1,
  kCommonLeftUp = -2,
  kCommonLeftDoubleClick = -3,
  kCommonRightDown = -4,
  kCommonRightUp = -5,
  kCommonMouseMove = -6,
  kCommonFocusGained = -7,
  kCommonFocusLost = -8,
  kCommonKeyDown = -9,
  kCommonKeyUp = -10,
  kCommonCharacter = -11,
  kCommonWheel = -12,
};

// Which modifier keys are held, as the system reports them.
struct HeldKeys {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
};

struct CommonEvent {
  int32_t event = 0;
  std::vector<int32_t> arguments;
};

// The common event of one message, or nullopt when the message raises none.
std::optional<CommonEvent> CommonEventOf(uint32_t message, uintptr_t wparam, intptr_t lparam, HeldKeys held);

// Whether the common event of `message` reports the held modifier keys: asking the system
// for them costs a call per key, and every message of every component passes through here.
bool CommonEventReportsHeldKeys(uint32_t message);

// The key code reported for a virtual key: keypad digits as 0x30..0x39, keypad minus,
// decimal point and divide as 189, 190, 191.
int32_t ReportedKeyCode(uint32_t virtual_key);

}  // namespace quorvane
