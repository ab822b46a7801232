// The window template of the frame tests, its handlers and the start-up that uses them.
//   Form A: a window with five components (boxes, a hidden box, a timer, a box inside a
//           box, a button); its handlers log every event they get.
//   Form B: a small window that form A's button opens modally; it logs its idle events.
//   Form C: a centred window whose close handler refuses the close; its flags ask for a
//           tab stop, its properties for no maximize box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/process/frame_initialisation.h"
#include "template/unit_id.h"

namespace quorvane::test {

inline constexpr UnitId kFormA = 0x52000001;
inline constexpr UnitId kFormAWindow = 0x06000001;
inline constexpr UnitId kBoxTop = 0x16000011;     // visible, tab stop, key 1, I-beam pointer
inline constexpr UnitId kBoxHidden = 0x16000012;  // not visible
inline constexpr UnitId kTimer = 0x16000013;      // never shown, flags say visible and disabled
inline constexpr UnitId kBoxInner = 0x16000014;   // inside kBoxTop, tab stop, key 0
inline constexpr UnitId kButton = 0x16000015;     // tab stop, key 1; event 0 opens form B modally
inline constexpr UnitId kFormB = 0x52000002;
inline constexpr UnitId kFormBWindow = 0x06000002;
inline constexpr UnitId kFormBBox = 0x16000021;
inline constexpr UnitId kFormC = 0x52000003;
inline constexpr UnitId kFormCWindow = 0x06000003;

// Handler offsets of the test template.
// The logging handler of event e sits at offset LogOffset(e): it logs the event and
// reports no result.
constexpr int32_t LogOffset(int32_t event) { return 0x1000 + (event & 0xFF); }
enum TestHandler : int32_t {
  kRefuseHandler = 0x101,  // logs as event 1000, reports 0 (refuses a close)
  kModalHandler = 0x102,   // logs as event 2000, loads form B modally, logs "modal returned"
};

// Every handler call: "<event> <CurrentEventWindow> <CurrentEventComponent> <arg0> ..."
// (event in decimal, ids in hex).
std::vector<std::string>& HandlerLog();

// The template bytes of forms A, B and C.
std::vector<uint8_t> TestTemplate();

// A start-up over the test template and the probe library (the bytes live for the
// whole process).
FrameStartup TestStartup();

}  // namespace quorvane::test
