/*
 * Forwards to the Windows heap functions with flags 0, so new memory is not zeroed; a block must
 * go back to its own heap.
 */
#include <windows.h>

#include "app/state/process_heap.h"

namespace quorvane {

void* ProcessHeapHandle() { return ::GetProcessHeap(); }

void* HeapBlockAllocate(void* heap, size_t size) { return ::HeapAlloc(heap, 0, size); }

void* HeapBlockReallocate(void* heap, void* block, size_t size) {
  return ::HeapReAlloc(heap, 0, block, size);
}

void HeapBlockFree(void* heap, void* block) { ::HeapFree(heap, 0, block); }

}  // namespace quorvane
