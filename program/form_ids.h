// Identifiers of the tool's two window forms and their window units.
#pragma once

#include "template/unit_id.h"

namespace quorvane {

inline constexpr UnitId kMainWindowFormId = 0x52013FE9;  // the start window
inline constexpr UnitId kMainWindowUnitId = 0x06013FE8;
inline constexpr UnitId kHelpWindowFormId = 0x52014391;
inline constexpr UnitId kHelpWindowUnitId = 0x0601438F;

}  // namespace quorvane

namespace quorvane {

// The components that the program's handlers address.
inline constexpr UnitId kPlayerListUnitId = 0x16013FF9;  // 球员列表
inline constexpr UnitId kSearchBoxUnitId = 0x16013FF2;   // 球员列表寻找
inline constexpr UnitId kClockUnitId = 0x16013FF6;       // 时钟
inline constexpr UnitId kStatusLineUnitId = 0x16013FFB;  // 状态栏

}  // namespace quorvane
