// The program's access to the properties of windows and components by number: the
// common eight are the frame's own; the others go through the type's getter and setter,
// converted by the property's data-type code.
#pragma once

#include <cstdint>

#include "template/unit_id.h"

namespace quorvane {

// Common property indices.
enum CommonProperty : int32_t {
  kPropertyLeft = 0,
  kPropertyTop = 1,
  kPropertyWidth = 2,
  kPropertyHeight = 3,
  kPropertyTag = 4,
  kPropertyVisible = 5,
  kPropertyDisable = 6,
  kPropertyMousePointer = 7,
  kFirstOwnProperty = 8,
};

// The largest coordinate or size the frame stores.
constexpr int32_t kCoordinateLimit = 32627;

// The value of a property: a word, two words, or a new text / byte set block (owned by
// the caller) in the low word. `field` is -1 except for the fields of a font property.
uint64_t ReadComponentProperty(UnitId window_id, UnitId component_id, int32_t index, int32_t field);

// Writes a property; texts and byte sets are passed as their block (null: empty).
void WriteComponentProperty(UnitId window_id, UnitId component_id, int32_t index, int32_t field, uint32_t value,
                            uint32_t second);

// The clamps of the common properties: left and top into -32627..32627, width and
// height into 0..32627.
int32_t ClampPosition(int32_t value);
int32_t ClampSize(int32_t value);

}  // namespace quorvane
