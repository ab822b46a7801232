// UnitId: the 32-bit identifier of a window form, a unit within a form, or the
// identifier attached to a form. Bits 0-23 serial (never 0), 24-27 kind (never 0),
// 28-31 class.
#pragma once

#include <cstdint>

namespace quorvane {

using UnitId = uint32_t;

enum UnitIdKind : uint32_t {
  kUnitKindForm = 2,      // a window form
  kUnitKindUnit = 6,      // a window, component or menu item within a form
  kUnitKindAttached = 9,  // the identifier attached to a form
};

enum UnitIdClass : uint32_t {
  kUnitClassWindow = 0,     // kind 6: the window's own unit
  kUnitClassComponent = 1,  // kind 6: a component
  kUnitClassMenuItem = 2,   // kind 6: a menu item
  kUnitClassAttached = 1,   // kind 9
  kUnitClassForm = 5,       // kind 2
};

constexpr uint32_t UnitSerial(UnitId id) { return id & 0x00FFFFFFu; }
constexpr uint32_t UnitKind(UnitId id) { return (id >> 24) & 0xFu; }
constexpr uint32_t UnitClass(UnitId id) { return id >> 28; }

// Valid when both serial and kind are nonzero.
constexpr bool IsValidUnitId(UnitId id) { return UnitSerial(id) != 0 && UnitKind(id) != 0; }

// A unit is a menu item exactly when its kind is 6 and its class 2.
constexpr bool IsMenuItemUnit(UnitId id) {
  return UnitKind(id) == kUnitKindUnit && UnitClass(id) == kUnitClassMenuItem;
}

// Composes an identifier; the serial is cut to 24 bits, kind and class to 4.
constexpr UnitId MakeUnitId(uint32_t unit_class, uint32_t kind, uint32_t serial) {
  return ((unit_class & 0xFu) << 28) | ((kind & 0xFu) << 24) | (serial & 0x00FFFFFFu);
}

}  // namespace quorvane
