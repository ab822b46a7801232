// Allocation, resizing and freeing of every text, byte set and array block, with
// the constant-region rule: blocks inside a registered constant region are shared,
// never freed and never resized in place.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/state/application_state.h"

namespace quorvane {

// The first registered region with start <= block < end, or nullptr.
const ConstantRegion* FindConstantRegion(const void* block);

// Registers [start, start + length) as constant data (nothing for length 0).
void RegisterConstantRegion(const void* start, size_t length);

// A new block of `size` bytes owned by the caller (FreeBlock). Failure is the
// memory run-time error; never returns nullptr.
void* AllocateBlock(size_t size);

// A block for a runtime library (SystemNotify 2024), owned by the library (FreeBlock). Unless
// `may_return_null` it is AllocateBlock; otherwise a plain heap block, nullptr on failure
// with no run-time error: the library asked to handle the failure itself.
void* AllocateForLibrary(size_t size, bool may_return_null);

// `block` resized to `size` bytes; owner is the caller. nullptr: a new block. A constant
// block is left untouched and a fresh block gets min(size, region end - block) bytes of it
// (the rest zeroed). Failure is the memory run-time error.
void* ReallocateBlock(void* block, size_t size);

// Frees a heap block; nothing for nullptr or a block inside a constant region.
void FreeBlock(void* block);

}  // namespace quorvane
