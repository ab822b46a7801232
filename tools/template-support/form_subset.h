// A template holding one form of another with only the units of chosen types and no
// event bindings: what the benchmarks and tests start when they want a window's look
// without its program.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "bytes/byte_view.h"
#include "template/component_type_id.h"
#include "template/unit_id.h"

namespace quorvane {

// The template bytes of form `form_id` of `template_bytes` keeping, in stored order, the
// units whose type is in `kept_types`; empty when the template or a unit cannot be read,
// or the form is not there.
std::vector<uint8_t> FormSubsetTemplate(ByteView template_bytes, UnitId form_id,
                                        std::initializer_list<ComponentTypeId> kept_types);

}  // namespace quorvane
