// Declarative description of one unit of a form, turned into its stored record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "template/font_block.h"
#include "template/unit_record.h"
#include "template/window_template.h"

namespace quorvane {

// UnitFlags of the tool's units.
inline constexpr uint32_t kShown = kUnitVisible;                // visible, enabled
inline constexpr uint32_t kShownTab = kUnitVisible | kUnitTabStop;  // visible, enabled, tab stop

struct UnitRow {
  UnitId id = 0;
  std::string name;  // GBK; empty for the window unit
  ComponentTypeId type = 0;
  int32_t left = 0, top = 0, width = 0, height = 0;
  uint32_t flags = 0;
  int32_t focus_order_key = 0;
  std::vector<uint8_t> cursor_block;
  std::vector<EventBinding> events;
  std::vector<uint8_t> property_block;
};

// The stored unit: zero reserved words and live slots, no parent or children, empty tag.
UnitEntry MakeUnit(const UnitRow& row);

// A 60-byte font of the tool: face (GBK) and character height in pixels, with the
// fields every font of the tool shares (weight 400, GB2312 character set, ...).
std::vector<uint8_t> ToolFont(const char* face, int32_t pixel_height);

// The CursorBlock "no pointer": one kind word holding 0.
std::vector<uint8_t> NoPointer();

}  // namespace quorvane
