// ComponentTypeId: library number (1-based) in the high 16 bits, the type's number
// within that library (1-based) in the low 16 bits.
#pragma once

#include <cstdint>

namespace quorvane {

using ComponentTypeId = uint32_t;

constexpr ComponentTypeId MakeComponentTypeId(uint32_t library, uint32_t type) {
  return ((library & 0xFFFFu) << 16) | (type & 0xFFFFu);
}
constexpr uint32_t ComponentLibrary(ComponentTypeId id) { return id >> 16; }
constexpr uint32_t ComponentTypeNumber(ComponentTypeId id) { return id & 0xFFFFu; }

constexpr ComponentTypeId kWindowType = MakeComponentTypeId(1, 0x01);
constexpr ComponentTypeId kMenuItemType = MakeComponentTypeId(1, 0x03);
constexpr ComponentTypeId kEditBoxType = MakeComponentTypeId(1, 0x05);
constexpr ComponentTypeId kPicBoxType = MakeComponentTypeId(1, 0x06);
constexpr ComponentTypeId kListBoxType = MakeComponentTypeId(1, 0x0F);
constexpr ComponentTypeId kHyperLinkerType = MakeComponentTypeId(1, 0x1D);
constexpr ComponentTypeId kTimerType = MakeComponentTypeId(1, 0x20);
constexpr ComponentTypeId kTransLabelType = MakeComponentTypeId(2, 0x05);
constexpr ComponentTypeId kSuperBtnType = MakeComponentTypeId(3, 0x01);

// The English type name ("window", "SuperBtn", ...); nullptr for a type this
// system does not know.
const char* ComponentTypeName(ComponentTypeId id);

}  // namespace quorvane
