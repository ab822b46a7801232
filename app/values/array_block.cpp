#include "app/values/array_block.h"

#include <cstring>

#include "app/values/block_words.h"
#include "app/values/memory_services.h"
#include "app/errors/runtime_error.h"

namespace quorvane {
std::optional<ArrayLayout> ReadArrayLayout(const void* block, size_t available) {
  const BlockView view(block, available);
  const std::optional<uint32_t> d = view.Word(0);
  if (!d) return std::nullopt;
  ArrayLayout layout;
  layout.dimension_count = *d;
  const uint64_t header = 4 + uint64_t{4} * *d;
  if (header > SIZE_MAX) return std::nullopt;
  layout.header_size = static_cast<size_t>(header);
  // No dimension means no element: nothing past the count word is read for it.
  layout.element_count = *d == 0 ? 0 : 1;
  for (uint32_t i = 0; i < *d; ++i) {
    const std::optional<uint32_t> length = view.Word(4 + size_t{4} * i);
    if (!length) return std::nullopt;
    // Saturates instead of wrapping: the product only has to exceed every size allowed.
    const uint64_t product = layout.element_count * *length;
    layout.element_count = (*length != 0 && product / *length != layout.element_count)
                               ? UINT64_MAX
                               : product;
    if (layout.element_count > UINT32_MAX) layout.element_count = UINT64_MAX;
  }
  return layout;
}

std::optional<uint32_t> ArrayBlockSize(const ArrayLayout& layout, size_t element_size) {
  const uint64_t limit = UINT32_MAX;
  if (layout.header_size > limit || element_size > limit) return std::nullopt;
  if (layout.element_count > limit) return std::nullopt;
  // Both factors are at most 2^32 - 1, so the product fits in 64 bits.
  const uint64_t elements = layout.element_count * element_size;
  if (elements > limit - layout.header_size) return std::nullopt;
  const uint64_t total = layout.header_size + elements;
  if (total > SIZE_MAX) return std::nullopt;
  return static_cast<uint32_t>(total);
}

void* MakeArrayBlock(uint32_t count, size_t element_size) {
  ArrayLayout layout;
  layout.dimension_count = 1;
  layout.element_count = count;
  layout.header_size = 8;
  const std::optional<uint32_t> size = ArrayBlockSize(layout, element_size);
  if (!size) ReportMemoryFailure(8 + uint64_t{count} * element_size);
  void* block = AllocateBlock(*size);
  std::memset(block, 0, *size);
  StoreInBlock<uint32_t>(block, 0, 1);
  StoreInBlock<uint32_t>(block, 4, count);
  return block;
}

void MakeArrayWritable(size_t element_size, void** array) {
  void* block = *array;
  const ConstantRegion* region = FindConstantRegion(block);
  if (region == nullptr) return;
  const size_t available = region->end - reinterpret_cast<std::uintptr_t>(block);
  const std::optional<ArrayLayout> layout = ReadArrayLayout(block, available);
  if (!layout) {
    // The header runs past its region, so the dimensions it claims are not there to copy.
    // The copy is the empty one-dimensional array: a header that never overstates its block.
    *array = MakeArrayBlock(0, element_size);
    return;
  }
  // Elements past the region's end are copied as zeros, like any constant block resized.
  const std::optional<uint32_t> size = ArrayBlockSize(*layout, element_size);
  if (!size) ReportMemoryFailure(UINT64_MAX);
  *array = ReallocateBlock(block, *size);
}

void FreeArrayBlock(void* block, ArrayElements elements) {
  if (block == nullptr || FindConstantRegion(block) != nullptr) return;
  if (elements == ArrayElements::kOwnedBlocks) {
    const std::optional<ArrayLayout> layout = ReadArrayLayout(block, kUnknownBlockSize);
    if (layout) {
      for (uint64_t i = 0; i < layout->element_count; ++i) {
        const size_t offset = layout->header_size + static_cast<size_t>(i) * sizeof(void*);
        FreeBlock(LoadFromBlock<void*>(block, offset));
      }
    }
  }
  FreeBlock(block);
}

size_t CheckedElementIndex(int64_t subscript, uint64_t element_count) {
  if (subscript < 1) ReportRuntimeError(4);
  if (static_cast<uint64_t>(subscript) > element_count) ReportRuntimeError(1);
  return static_cast<size_t>(subscript - 1);
}

}  // namespace quorvane
