// The stored record of a window or component unit: the common part (type, names,
// rectangle, parent and children, pointer, tag, flags, focus key, event bindings)
// followed by the type's own property block.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bytes/byte_view.h"
#include "template/component_type_id.h"
#include "bytes/read_status.h"
#include "template/unit_id.h"

namespace quorvane {

// UnitFlags bits.
enum : uint32_t {
  kUnitVisible = 1u << 0,
  kUnitDisabled = 1u << 1,
  kUnitTabStop = 1u << 2,
};

// Event indices: a type's own events count from 0; the common ones are negative.
enum : int32_t {
  kEventLeftButtonDown = -1,
  kEventFocusGained = -7,
  kEventFocusLost = -8,
};

// Handler offset meaning "no handler".
constexpr int32_t kNoHandler = -1;

struct EventBinding {
  int32_t event = 0;           // the type's own event (>= 0) or a common event (< 0)
  int32_t handler_offset = 0;  // relative to CodeBase; kNoHandler for none

  bool operator==(const EventBinding& o) const {
    return event == o.event && handler_offset == o.handler_offset;
  }
};

// CursorBlock kinds.
enum : int32_t {
  kCursorKindFile = -1,  // a complete cursor file follows the kind word
  kCursorKindNone = 0,
};

struct UnitRecord {
  ComponentTypeId type = 0;
  UnitId linked_unit = 0;
  std::array<uint32_t, 4> reserved{};
  std::string name;      // GBK; empty for the window unit
  std::string comment;   // GBK
  uint32_t live_object_slot = 0;   // written by the loader; stored value kept only for round trips
  int32_t left = 0, top = 0, width = 0, height = 0;
  uint32_t live_pointer_slot = 0;  // as live_object_slot
  UnitId parent = 0;               // 0: the window itself
  std::vector<UnitId> children;    // a 0 entry separates one page's children from the next
  std::vector<uint8_t> cursor;     // the CursorBlock's M bytes; empty when M <= 0
  std::string tag;                 // GBK
  int32_t reserved_after_tag = 0;
  uint32_t flags = 0;              // kUnitVisible | kUnitDisabled | kUnitTabStop
  int32_t focus_order_key = 0;
  std::vector<EventBinding> events;
  std::array<int32_t, 5> reserved_after_events{};
  std::vector<uint8_t> property_block;  // all remaining bytes of the record

  bool operator==(const UnitRecord& o) const;
};

// Parses a window or component record (not a menu item). On failure `out` holds
// whatever was read so far and must not be used.
ReadStatus ReadUnitRecord(ByteView record, UnitRecord& out);

// Encodes a record; the inverse of ReadUnitRecord. Returns the caller's bytes.
std::vector<uint8_t> WriteUnitRecord(const UnitRecord& unit);

// Locates the property block inside a stored record without copying it: the
// bytes after the reserved words that follow the event bindings, to the end.
ReadStatus FindPropertyBlock(ByteView record, ByteView& block);

// The type word of any record (window, component or menu item).
ReadStatus ReadRecordType(ByteView record, ComponentTypeId& type);

// The handler bound to `event`: the first binding with that index, else kNoHandler.
int32_t HandlerFor(const std::vector<EventBinding>& events, int32_t event);

// The kind of a CursorBlock: its first int32, or its first byte when shorter;
// kCursorKindNone for an empty block.
int32_t CursorKind(const std::vector<uint8_t>& cursor);

// Builds a CursorBlock that carries a whole cursor file.
std::vector<uint8_t> CursorBlockFromFile(ByteView cursor_file);

}  // namespace quorvane
