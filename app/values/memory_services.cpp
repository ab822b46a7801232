/*
 * Sends block allocation, resizing and freeing to the application's heap and reports a failed
 * allocation, unless a library asked for null. The registered constant regions are shared state:
 * resizing and freeing look a pointer up there first, so a region must be registered before its
 * blocks reach them.
 */
#include "app/values/memory_services.h"

#include <algorithm>
#include <cstring>

#include "app/state/process_heap.h"
#include "app/errors/runtime_error.h"

namespace quorvane {

const ConstantRegion* FindConstantRegion(const void* block) {
  const auto p = reinterpret_cast<std::uintptr_t>(block);
  for (const ConstantRegion& region : Application().constant_regions) {
    // The end is exclusive: 16 bytes at 1000 cover 1000 to 1015.
    if (region.start <= p && p < region.end) return &region;
  }
  return nullptr;
}

void RegisterConstantRegion(const void* start, size_t length) {
  if (length == 0) return;
  const auto begin = reinterpret_cast<std::uintptr_t>(start);
  Application().constant_regions.push_back({begin, begin + length});
}

void* AllocateBlock(size_t size) {
  void* block = HeapBlockAllocate(Application().heap, size);
  if (block == nullptr) ReportMemoryFailure(size);
  return block;
}

void* AllocateForLibrary(size_t size, bool may_return_null) {
  if (!may_return_null) return AllocateBlock(size);
  return HeapBlockAllocate(Application().heap, size);
}

// Callers must go on with the returned pointer: null or constant input gives a new block.
void* ReallocateBlock(void* block, size_t size) {
  if (block == nullptr) return AllocateBlock(size);
  if (const ConstantRegion* region = FindConstantRegion(block)) {
    const size_t available = region->end - reinterpret_cast<std::uintptr_t>(block);
    // With 20 bytes asked and 12 left in the region, 12 are copied and 8 zeroed.
    const size_t copied = std::min(size, available);
    auto* fresh = static_cast<unsigned char*>(AllocateBlock(size));
    std::memcpy(fresh, block, copied);
    // Bytes past the region are not the constant's to give; they start as zero.
    std::memset(fresh + copied, 0, size - copied);
    return fresh;
  }
  void* resized = HeapBlockReallocate(Application().heap, block, size);
  if (resized == nullptr) ReportMemoryFailure(size);
  return resized;
}

void FreeBlock(void* block) {
  if (block == nullptr || FindConstantRegion(block) != nullptr) return;
  HeapBlockFree(Application().heap, block);
}

}  // namespace quorvane
