// The window template of the picture-box and timer tests: one form with a tiled
// background, picture boxes in each display mode, an animated box and two timers, built
// by the real runtime libraries. Its handlers count the events they get.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "app/process/frame_initialisation.h"
#include "template/unit_id.h"

namespace quorvane::test {

inline constexpr UnitId kPictureForm = 0x52000201;
inline constexpr UnitId kPictureFormWindow = 0x06000201;
inline constexpr UnitId kStretchedBox = 0x16000211;  // 60 x 40, halves picture 20 x 10, mode 1, binds -1
inline constexpr UnitId kFittedBox = 0x16000212;     // 60 x 40, halves picture 120 x 20, mode 2
inline constexpr UnitId kSmallBox = 0x16000213;      // 60 x 40, halves picture 20 x 10, mode 2, sentinel colour
inline constexpr UnitId kSizedBox = 0x16000214;      // stored mode 3, client edge, halves picture 20 x 10
inline constexpr UnitId kAnimatedBox = 0x16000215;   // two-frame GIF, PlayAnimation on
inline constexpr UnitId kIdleTimer = 0x16000216;     // Interval 0, event 0 bound
inline constexpr UnitId kRunningTimer = 0x16000217;  // Interval 50 from its block, event 0 bound

// Geometry and colours the tests probe.
inline constexpr int kBoxWidth = 60, kBoxHeight = 40;
inline constexpr uint32_t kBoxBackColour = 0x00FFFFFF;   // white
inline constexpr uint32_t kFittedBackColour = 0x0000FF00;  // green
inline constexpr uint32_t kLeftColour = 0x000000FF;   // red (COLORREF)
inline constexpr uint32_t kRightColour = 0x00FF0000;  // blue
inline constexpr int kTileWidth = 37, kTileHeight = 23;

// The background tile's pixel (x, y), as a COLORREF.
uint32_t TileColour(int x, int y);

// Every event a handler got, as (component, event), in order.
std::vector<std::pair<UnitId, int32_t>>& EventLog();
// How many events of `component` the log holds.
int EventCount(UnitId component, int32_t event);

// A start-up over the test template and the runtime libraries of the program.
FrameStartup PictureStartup();

}  // namespace quorvane::test
