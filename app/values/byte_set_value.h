// Byte sets: a heap block {32-bit word 1, 32-bit length n, n bytes}; the empty byte
// set is null. The data starts 8 bytes into the block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace quorvane {

constexpr size_t kByteSetHeaderSize = 8;

// A new byte-set block holding `size` bytes from `data`, owned by the caller (FreeBlock);
// nullptr when size is 0. Allocation failure is the memory run-time error.
void* MakeByteSetBlock(const void* data, size_t size);

// The length word of a byte-set block; 0 for nullptr.
uint32_t ByteSetLength(const void* block);

// The first data byte of a byte-set block; nullptr for nullptr.
const uint8_t* ByteSetData(const void* block);

// What a command is handed for `block`: the block itself, or for the empty byte set the
// constant {1, 0}, which reads as a byte set of length 0.
const void* ByteSetForCommand(const void* block);

// Owns one byte-set block (or null, the empty byte set) and frees it when it goes.
class ByteSetValue {
 public:
  ByteSetValue() = default;
  ByteSetValue(const void* data, size_t size) : block_(MakeByteSetBlock(data, size)) {}
  ~ByteSetValue();

  ByteSetValue(const ByteSetValue&) = delete;
  ByteSetValue& operator=(const ByteSetValue&) = delete;
  ByteSetValue(ByteSetValue&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  ByteSetValue& operator=(ByteSetValue&& other) noexcept;

  // Takes ownership of a byte-set block.
  static ByteSetValue Adopt(void* block);

  void* get() const { return block_; }
  uint32_t size() const { return ByteSetLength(block_); }
  const uint8_t* data() const { return ByteSetData(block_); }
  bool empty() const { return block_ == nullptr; }
  // Never null: the constant {1, 0} stands in for the empty byte set.
  const void* ForCommand() const { return ByteSetForCommand(block_); }
  // Gives up ownership; the caller frees the block.
  void* release() { return std::exchange(block_, nullptr); }

 private:
  void* block_ = nullptr;
};

}  // namespace quorvane
