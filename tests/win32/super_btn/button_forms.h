// The window template of the image button tests, the library whose type 2 is the real
// SuperBtn, and the logs the tests read.
//   Form A (400 x 300, back colour 0x00336699), components top to bottom:
//     kBar      XP, picture under caption, no caption; PicOut yellow bar, PicIn blue bar,
//               PicDisabled grey bar with the tool's key colours; both sounds; tab stop
//     kCaption  flat, no pictures, caption "MW" in bold Tahoma 24; tab stop
//     kTopLeft  PicOut green bar keyed by the default-background sentinel
//     kCheck    check-box mode with a caption
//     kThreeD   3D style with PicOut and PicIn and both sounds
//     kDefault  DefaultStyle 1
//   Every button's event 0 goes to one logging handler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/process/frame_initialisation.h"
#include "template/unit_id.h"

namespace quorvane::test {

inline constexpr UnitId kForm = 0x52000101;
inline constexpr UnitId kFormWindow = 0x06000101;
inline constexpr UnitId kBar = 0x16000111;
inline constexpr UnitId kCaption = 0x16000112;
inline constexpr UnitId kTopLeft = 0x16000113;
inline constexpr UnitId kCheck = 0x16000114;
inline constexpr UnitId kThreeD = 0x16000115;
inline constexpr UnitId kDefault = 0x16000116;
inline constexpr UnitId kStoredOutOfRange = 0x16000117;  // hidden; BtnStyle 3, DefaultStyle 2

// Colours of the test buttons (COLORREF).
inline constexpr uint32_t kBkOut = 0x00FFFF00;    // cyan
inline constexpr uint32_t kBkIn = 0x0080C0FF;     // orange
inline constexpr uint32_t kBkFocus = 0x00FFC0FF;  // pink
inline constexpr uint32_t kFgOut = 0x000000FF;    // red
inline constexpr uint32_t kFgIn = 0x0000A000;     // green
inline constexpr uint32_t kFgFocus = 0x00FF0000;  // blue
inline constexpr uint32_t kTopLeftBack = 0x00202020;

// The tool's media file `name` (from the host build).
std::vector<uint8_t> MediaFile(const char* name);

// In order: "sound <file size>" (memory) or "sound builtin" for each sound the buttons
// asked for, and "click <unit id hex> checked <0|1>" for each event 0 delivered.
std::vector<std::string>& ButtonLog();

// A start-up over the test template and library.
FrameStartup ButtonTestStartup();

}  // namespace quorvane::test
