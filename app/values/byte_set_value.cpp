/*
 * Builds, reads and owns byte-set blocks, with null as the empty set. The free functions work on
 * raw blocks, and ByteSetValue holds one such block and gives it back through FreeBlock.
 */
#include "app/values/byte_set_value.h"

#include <cstring>

#include "app/values/block_words.h"
#include "app/state/frame_constants.h"
#include "app/values/memory_services.h"
#include "app/errors/runtime_error.h"

namespace quorvane {

void* MakeByteSetBlock(const void* data, size_t size) {
  if (size == 0) return nullptr;
  // The length word is 32 bits; a larger set cannot be described, nor allocated here.
  if (size > UINT32_MAX - kByteSetHeaderSize) ReportMemoryFailure(uint64_t{size} + kByteSetHeaderSize);
  void* block = AllocateBlock(kByteSetHeaderSize + size);
  StoreInBlock<uint32_t>(block, 0, 1);
  StoreInBlock<uint32_t>(block, 4, static_cast<uint32_t>(size));
  std::memcpy(static_cast<unsigned char*>(block) + kByteSetHeaderSize, data, size);
  return block;
}

uint32_t ByteSetLength(const void* block) {
  if (block == nullptr) return 0;
  // The view covers just the 8 header bytes, so the word at offset 4 fits exactly.
  return BlockView(block, kByteSetHeaderSize).Word(4).value_or(0);
}

const uint8_t* ByteSetData(const void* block) {
  if (block == nullptr) return nullptr;
  return static_cast<const uint8_t*>(block) + kByteSetHeaderSize;
}

const void* ByteSetForCommand(const void* block) {
  return block != nullptr ? block : ConstantEmptyArray();
}

ByteSetValue::~ByteSetValue() { FreeBlock(block_); }

ByteSetValue& ByteSetValue::operator=(ByteSetValue&& other) noexcept {
  // Without this test a self-move would free the block and then keep the freed pointer.
  if (this != &other) {
    FreeBlock(block_);
    block_ = std::exchange(other.block_, nullptr);
  }
  return *this;
}

// The block is taken over, not copied, so the caller must not free it too.
ByteSetValue ByteSetValue::Adopt(void* block) {
  ByteSetValue value;
  value.block_ = block;
  return value;
}

}  // namespace quorvane
