// Array blocks: {32-bit dimension count d, d 32-bit lengths, elements}. The element
// count is the product of the lengths; subscripts count from 1 over all elements.
// Text and byte-set elements are block pointers owned by the array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace quorvane {

struct ArrayLayout {
  uint32_t dimension_count = 0;
  uint64_t element_count = 0;  // product of the lengths; 0 when d is 0
  size_t header_size = 0;      // 4 + 4 * d
};

// Whether the array owns blocks through its elements (texts, byte sets).
enum class ArrayElements { kPlain, kOwnedBlocks };

// The layout of the array block, reading no byte beyond `available`; nullopt when the
// header does not fit in it or 4 + 4 * d overflows.
std::optional<ArrayLayout> ReadArrayLayout(const void* block, size_t available);

// 4 + 4 * d + element_size * element count; nullopt when it does not fit in 32 bits.
std::optional<uint32_t> ArrayBlockSize(const ArrayLayout& layout, size_t element_size);

// A new one-dimensional array block of `count` zeroed elements, owned by the caller
// (FreeArrayBlock). Allocation failure (or a size beyond 32 bits) is the memory error.
void* MakeArrayBlock(uint32_t count, size_t element_size);

// When *array lies in a constant region, replaces it with a private heap copy of the
// whole block; otherwise leaves it. A header that runs past its region gives an empty
// one-dimensional array. A size beyond 32 bits is the memory error.
void MakeArrayWritable(size_t element_size, void** array);

// Frees an array block and, for owned-block elements, every element first (none when
// the element count is 0). Nothing for nullptr or a block in a constant region, whose
// elements are constant too.
void FreeArrayBlock(void* block, ArrayElements elements);

// The zero-based element index for 1-based `subscript`. Below 1 is run-time error 4;
// above `element_count` is run-time error 1.
size_t CheckedElementIndex(int64_t subscript, uint64_t element_count);

}  // namespace quorvane
