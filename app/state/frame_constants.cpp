#include "app/state/frame_constants.h"

#include <cstdint>

namespace quorvane {
namespace {

struct FrameConstantBlock {
  char empty_text[4];
  uint32_t empty_array[2];
};

alignas(4) const FrameConstantBlock kFrameConstants = {{0, 0, 0, 0}, {1, 0}};

}  // namespace

const char* ConstantEmptyText() { return kFrameConstants.empty_text; }

void* ConstantEmptyArray() {
  // Handed out as a mutable block pointer like any array; the region rule keeps it unwritten.
  return const_cast<uint32_t*>(kFrameConstants.empty_array);
}

ConstantRegion FrameConstantRegion() {
  const auto start = reinterpret_cast<std::uintptr_t>(&kFrameConstants);
  return {start, start + sizeof(kFrameConstants)};
}

}  // namespace quorvane
