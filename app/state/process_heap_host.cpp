#include <cstdlib>

#include "app/state/process_heap.h"

namespace quorvane {

void* ProcessHeapHandle() { return nullptr; }

// malloc(0) and realloc(p, 0) may return null (or free p); a 0-byte block is a valid
// block on the process heap, so ask for one byte instead.
void* HeapBlockAllocate(void*, size_t size) { return std::malloc(size != 0 ? size : 1); }

void* HeapBlockReallocate(void*, void* block, size_t size) {
  return std::realloc(block, size != 0 ? size : 1);
}

void HeapBlockFree(void*, void* block) { std::free(block); }

}  // namespace quorvane
