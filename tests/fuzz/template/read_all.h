// Drives every reader of the template format over one input, for the fuzzer and
// for writing its seeds. The first byte chooses the reader; the rest is its input.
#pragma once

#include <cstdint>
#include <vector>

#include "bytes/byte_view.h"
#include "template/component_type_id.h"

namespace quorvane {

enum FuzzSelector : uint8_t {
  kFuzzWholeTemplate = 0,
  kFuzzUnitRecord = 1,
  kFuzzMenuItemRecord = 2,
  kFuzzPropertyBlockBase = 3,  // + the index of the type in FuzzedTypes()
};

// The component types whose property blocks are fuzzed, in selector order.
const std::vector<ComponentTypeId>& FuzzedTypes();

// Runs the reader chosen by data[0] on the rest. Traps when a successful read
// does not write back to something that reads the same.
void ReadAllForFuzzing(ByteView data);

}  // namespace quorvane
