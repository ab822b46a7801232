/*
 * Turns test actions into SendInput events. The clicks and the left press first go through
 * MovePointerTo, which polls until the pointer has settled, and then send button events that carry
 * the position again; the release sends its event straight away. The key functions hand over a
 * whole sequence in one SendInput call, so other input cannot slip in between its events.
 */
#include "tests/win32/support/real_input.h"

#include <iterator>
#include <vector>

#include "tests/win32/support/wine_pace.h"

namespace quorvane::test {
namespace {

INPUT AbsoluteMouse(DWORD flags, POINT screen) {
  const int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  // Rounded up, so that the system's scaling back gives the same pixel.
  input.mi.dx = (screen.x * 65536 + width - 1) / width;
  // On a height of 1080, y = 100 gives (6553600 + 1079) / 1080 = 6069, which scales back to 6069 *
  // 1080 / 65536 = 100. Rounded down it would be 6068 and come back as 99.
  input.mi.dy = (screen.y * 65536 + height - 1) / height;
  return input;
}

bool PointerAt(POINT screen) {
  POINT now{};
  return ::GetCursorPos(&now) && now.x == screen.x && now.y == screen.y;
}

}  // namespace

bool MovePointerTo(POINT screen) {
  INPUT move = AbsoluteMouse(0, screen);
  const DWORD start = ::GetTickCount();
  int steady = 0;
  const DWORD limit = PatientWait(2000);
  // Unsigned subtraction keeps the elapsed time right even when the tick count wraps to zero.
  while (::GetTickCount() - start < limit) {
    // Sent again only after a reading that missed; between two good readings nothing is sent, so
    // the second one confirms the same move.
    if (steady == 0) ::SendInput(1, &move, sizeof(INPUT));
    ::Sleep(20);
    // Twice in a row, so that a late answer to an earlier warp has had its turn.
    steady = PointerAt(screen) ? steady + 1 : 0;
    if (steady == 2) return true;
  }
  return false;
}

void ClickAtScreen(POINT screen) {
  MovePointerTo(screen);
  INPUT click[2] = {AbsoluteMouse(MOUSEEVENTF_LEFTDOWN, screen), AbsoluteMouse(MOUSEEVENTF_LEFTUP, screen)};
  ::SendInput(2, click, sizeof(INPUT));
}

void RightClickAtScreen(POINT screen) {
  MovePointerTo(screen);
  INPUT click[2] = {AbsoluteMouse(MOUSEEVENTF_RIGHTDOWN, screen), AbsoluteMouse(MOUSEEVENTF_RIGHTUP, screen)};
  ::SendInput(2, click, sizeof(INPUT));
}

void PressLeftButtonAt(POINT screen) {
  MovePointerTo(screen);
  INPUT press = AbsoluteMouse(MOUSEEVENTF_LEFTDOWN, screen);
  ::SendInput(1, &press, sizeof(INPUT));
}

void ReleaseLeftButtonAt(POINT screen) {
  INPUT release = AbsoluteMouse(MOUSEEVENTF_LEFTUP, screen);
  ::SendInput(1, &release, sizeof(INPUT));
}

void PressKey(WORD key) {
  INPUT inputs[2] = {};
  inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = inputs[1].ki.wVk = key;
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ::SendInput(2, inputs, sizeof(INPUT));
}

void PressKeyWith(std::initializer_list<WORD> modifiers, WORD key, int presses) {
  std::vector<INPUT> inputs;
  auto add = [&](WORD vk, DWORD flags) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  for (WORD modifier : modifiers) add(modifier, 0);
  for (int i = 0; i < presses; ++i) add(key, 0);
  // One key-up ends however many key-downs there were: two modifiers and three presses make 2 + 3
  // + 1 + 2 = 8 events.
  add(key, KEYEVENTF_KEYUP);
  for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) add(*it, KEYEVENTF_KEYUP);
  ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace quorvane::test
