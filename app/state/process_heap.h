// The heap under the memory services: the process heap on Windows, the C heap on
// the host. Nothing here reports errors; the memory services decide what a failure means.
#pragma once

#include <cstddef>

namespace quorvane {

// The handle the state keeps as its heap (GetProcessHeap on Windows; nullptr on the host).
void* ProcessHeapHandle();

// A new block of `size` bytes (size 0 allowed), or nullptr on failure. Free with HeapBlockFree.
void* HeapBlockAllocate(void* heap, size_t size);

// The block resized to `size` bytes (content kept up to the smaller size), or nullptr
// on failure, in which case `block` is left as it was.
void* HeapBlockReallocate(void* heap, void* block, size_t size);

// Frees a block from HeapBlockAllocate/HeapBlockReallocate.
void HeapBlockFree(void* heap, void* block);

}  // namespace quorvane
