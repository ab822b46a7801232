// The window template of the list and edit box tests: one form with two list boxes
// (row spacing 3 and 0, same font), a single-line edit box, a multi-line edit box, a
// read-only multi-line edit box and a spin box, built by the real component types.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/process/frame_initialisation.h"
#include "template/unit_id.h"

namespace quorvane::test {

inline constexpr UnitId kListForm = 0x52000031;
inline constexpr UnitId kListFormWindow = 0x06000031;
inline constexpr UnitId kPlayers = 0x16000032;      // RowSpacing 3, four items, selection 1, events bound
inline constexpr UnitId kFlatList = 0x16000033;     // RowSpacing 0, the same font
inline constexpr UnitId kSearch = 0x16000034;       // single-line edit box
inline constexpr UnitId kNotes = 0x16000035;        // multi-line, writable
inline constexpr UnitId kReadOnlyNotes = 0x16000036;  // multi-line, read-only
inline constexpr UnitId kSpinBox = 0x16000037;      // single-line with an up-down, 5..50, content "7"

// The colours of the test form's components.
inline constexpr uint32_t kListText = 0x00FF0000;
inline constexpr uint32_t kListBack = 0x000080FF;
inline constexpr uint32_t kSearchText = 0x000000FF;
inline constexpr uint32_t kSearchBack = 0x0000C000;

// The items the players list starts with, and the item data of the first three.
std::vector<std::string> PlayerItems();

// Every handler call: "<event> <CurrentEventComponent in hex>".
std::vector<std::string>& EventLog();

// The 60-byte font block that both lists use.
std::vector<uint8_t> ListFont();

// A start-up over the test template and the product's runtime libraries.
FrameStartup ListsStartup();

}  // namespace quorvane::test
