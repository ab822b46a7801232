// Reading and writing the 32-bit header words of value blocks. Blocks are plain
// bytes exchanged with commands and components: words are copied in and out, never
// read through a cast pointer, and every read is checked against the bytes known
// to be there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace quorvane {

// The size of a block whose end is not known to the reader (one the program allocated itself).
constexpr size_t kUnknownBlockSize = std::numeric_limits<size_t>::max();

// A view of a block with the number of bytes known to be readable.
class BlockView {
 public:
  BlockView(const void* data, size_t size) : data_(static_cast<const unsigned char*>(data)), size_(size) {}

  // The word at `offset`, or nullopt when the four bytes are not all inside the view.
  std::optional<uint32_t> Word(size_t offset) const {
    if (data_ == nullptr || offset > size_ || size_ - offset < 4) return std::nullopt;
    uint32_t value;
    std::memcpy(&value, data_ + offset, sizeof(value));
    return value;
  }

  size_t size() const { return size_; }

 private:
  const unsigned char* data_;
  size_t size_;
};

// Copies `value` into the block at `offset`; the caller guarantees the block holds it.
template <typename T>
void StoreInBlock(void* block, size_t offset, const T& value) {
  std::memcpy(static_cast<unsigned char*>(block) + offset, &value, sizeof(T));
}

// Copies a T out of the block at `offset`; the caller guarantees the block holds it.
template <typename T>
T LoadFromBlock(const void* block, size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const unsigned char*>(block) + offset, sizeof(T));
  return value;
}

}  // namespace quorvane
