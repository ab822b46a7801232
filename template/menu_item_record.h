// The stored record of a menu item unit. No window of this tool has a menu; the
// layout is kept so a template with menus reads and writes back unchanged.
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

struct MenuItemRecord {
  ComponentTypeId type = kMenuItemType;
  UnitId linked_unit = 0;
  std::array<uint32_t, 4> reserved{};
  std::string name;
  std::string comment;
  std::array<uint8_t, 12> menu_data{};  // not interpreted
  std::string caption;                  // GBK
  int32_t handler_offset = -1;          // the item's only event
  std::vector<uint8_t> trailing;        // whatever follows the handler offset; not interpreted

  bool operator==(const MenuItemRecord& o) const {
    return type == o.type && linked_unit == o.linked_unit && reserved == o.reserved && name == o.name &&
           comment == o.comment && menu_data == o.menu_data && caption == o.caption &&
           handler_offset == o.handler_offset && trailing == o.trailing;
  }
};

// Parses a menu item record; on failure `out` must not be used.
ReadStatus ReadMenuItemRecord(ByteView record, MenuItemRecord& out);

// Encodes a menu item record; the inverse of ReadMenuItemRecord.
std::vector<uint8_t> WriteMenuItemRecord(const MenuItemRecord& item);

}  // namespace quorvane
