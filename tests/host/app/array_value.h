// ArrayValue<Element>: owns one array block and keeps the ownership rules by
// construction. An empty array is the shared constant {1, 0}; a change to a shared
// (constant) array first makes a private copy; freeing frees text and byte-set
// elements before the block.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "app/values/array_block.h"
#include "app/values/block_words.h"
#include "app/values/byte_set_value.h"
#include "app/state/frame_constants.h"
#include "app/values/memory_services.h"
#include "app/values/text_value.h"

namespace quorvane {

// Element tags for arrays whose elements are owned blocks.
struct TextElement {};
struct ByteSetElement {};

template <typename Element>
struct ArrayElementTraits {
  static_assert(std::is_arithmetic_v<Element>, "plain elements are numbers");
  using Stored = Element;
  using Owner = void;
  static constexpr ArrayElements kElements = ArrayElements::kPlain;
};
template <>
struct ArrayElementTraits<TextElement> {
  using Stored = char*;
  using Owner = TextValue;
  static constexpr ArrayElements kElements = ArrayElements::kOwnedBlocks;
};
template <>
struct ArrayElementTraits<ByteSetElement> {
  using Stored = void*;
  using Owner = ByteSetValue;
  static constexpr ArrayElements kElements = ArrayElements::kOwnedBlocks;
};

template <typename Element>
class ArrayValue {
  using Traits = ArrayElementTraits<Element>;

 public:
  using Stored = typename Traits::Stored;

  // The constant empty array.
  ArrayValue() = default;
  ~ArrayValue() { FreeArrayBlock(block_, Traits::kElements); }

  ArrayValue(const ArrayValue&) = delete;
  ArrayValue& operator=(const ArrayValue&) = delete;
  ArrayValue(ArrayValue&& other) noexcept : block_(std::exchange(other.block_, ConstantEmptyArray())) {}
  ArrayValue& operator=(ArrayValue&& other) noexcept {
    if (this != &other) {
      FreeArrayBlock(block_, Traits::kElements);
      block_ = std::exchange(other.block_, ConstantEmptyArray());
    }
    return *this;
  }

  // A one-dimensional array of `count` zero (or empty) elements.
  static ArrayValue WithCount(uint32_t count) { return ArrayValue(MakeArrayBlock(count, sizeof(Stored))); }

  // Takes ownership of an array block (nullptr: the constant empty array). A block in
  // constant data is shared, not owned: it is copied before the first change.
  static ArrayValue Adopt(void* block) { return ArrayValue(block != nullptr ? block : ConstantEmptyArray()); }

  // Product of the dimension lengths.
  uint64_t size() const { return Layout().element_count; }

  // Element `subscript` (from 1); a text or byte set stays owned by the array.
  // Subscript below 1 is run-time error 4, above size() run-time error 1.
  Stored Get(int64_t subscript) const {
    const ArrayLayout layout = Layout();
    const size_t index = CheckedElementIndex(subscript, layout.element_count);
    return LoadFromBlock<Stored>(block_, layout.header_size + index * sizeof(Stored));
  }

  // Sets a number element; checks the subscript as Get does.
  template <typename E = Element, typename = std::enable_if_t<std::is_arithmetic_v<E>>>
  void Set(int64_t subscript, E value) {
    StoreInBlock(block_, WritableOffset(subscript), value);
  }

  // Puts a text or byte set into the array, freeing the element it replaces.
  template <typename E = Element, typename = std::enable_if_t<!std::is_arithmetic_v<E>>>
  void Set(int64_t subscript, typename ArrayElementTraits<E>::Owner value) {
    const size_t offset = WritableOffset(subscript);
    FreeBlock(LoadFromBlock<void*>(block_, offset));
    StoreInBlock<Stored>(block_, offset, value.release());
  }

  // Frees the elements and the block; the array is the constant empty array again.
  void Clear() {
    FreeArrayBlock(block_, Traits::kElements);
    block_ = ConstantEmptyArray();
  }

  void* block() const { return block_; }
  // Gives up ownership; the caller frees the block (FreeArrayBlock).
  void* release() { return std::exchange(block_, ConstantEmptyArray()); }

 private:
  explicit ArrayValue(void* block) : block_(block) {}

  ArrayLayout Layout() const {
    const ConstantRegion* region = FindConstantRegion(block_);
    const size_t available =
        region != nullptr ? region->end - reinterpret_cast<std::uintptr_t>(block_) : kUnknownBlockSize;
    // A header that does not fit its region has no readable elements, and a constant
    // array claiming more elements than its region holds is cut to those it has.
    ArrayLayout layout = ReadArrayLayout(block_, available).value_or(ArrayLayout{});
    if (region != nullptr) {
      const uint64_t fitting = (available - std::min(available, layout.header_size)) / sizeof(Stored);
      layout.element_count = std::min<uint64_t>(layout.element_count, fitting);
    }
    return layout;
  }

  size_t WritableOffset(int64_t subscript) {
    const size_t index = CheckedElementIndex(subscript, Layout().element_count);
    MakeArrayWritable(sizeof(Stored), &block_);
    return Layout().header_size + index * sizeof(Stored);
  }

  void* block_ = ConstantEmptyArray();
};

}  // namespace quorvane
