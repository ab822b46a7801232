// Prints the decoded property block of one unit, one property per line.
#pragma once

#include <sstream>

#include "bytes/byte_view.h"
#include "template/component_type_id.h"

namespace quorvane {

// Writes "properties (...)" and every decoded property of a `type` block; a block
// that does not decode is reported with its error.
void PrintProperties(std::ostringstream& out, ComponentTypeId type, ByteView block);

}  // namespace quorvane
