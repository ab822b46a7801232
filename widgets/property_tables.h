// The property tables of the component types: every type lists the eight common
// properties first, then its own, each with its kind and the data-type code by which
// values cross between the program and the component.
#pragma once

#include <cstddef>

#include "app/state/library_descriptor.h"
#include "template/component_type_id.h"

namespace quorvane {

struct TypePropertyTable {
  const PropertyDescriptor* rows = nullptr;
  size_t count = 0;  // the common eight included
};

// The table of a type this system knows; an empty table otherwise.
TypePropertyTable PropertyTableOf(ComponentTypeId type);

// The data-type code of own property `own_index` of `type`; 0 when it has none.
PropertyDataType OwnPropertyDataType(ComponentTypeId type, int own_index);

}  // namespace quorvane
