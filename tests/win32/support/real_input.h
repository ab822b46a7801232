// Real input for the Win32 tests: the mouse and the keyboard through SendInput, as a
// user's hand would give it.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace quorvane::test {

// Moves the pointer to `screen` by an absolute move in the input stream and waits (up to
// 2 s) until the system reports it there. SetCursorPos alone is not enough under Wine: the
// X server answers the warp later, and a click sent meanwhile lands where the pointer was.
bool MovePointerTo(POINT screen);

// Moves there, then presses and releases the left button; both button events carry the
// position too, so the click cannot land anywhere else.
void ClickAtScreen(POINT screen);

// The same with the right button (a context menu's click).
void RightClickAtScreen(POINT screen);

// The two halves of ClickAtScreen, for a test that must see the press handled before the
// release: moves there and presses the left button; releases it there.
void PressLeftButtonAt(POINT screen);
void ReleaseLeftButtonAt(POINT screen);

// Presses and releases `key`.
void PressKey(WORD key);

// Presses `key` while `modifiers` (up to three, e.g. VK_CONTROL) are held: the modifiers
// go down in order, `key` goes down `presses` times (a held key repeating), then everything
// comes up in reverse order.
void PressKeyWith(std::initializer_list<WORD> modifiers, WORD key, int presses = 1);

}  // namespace quorvane::test
