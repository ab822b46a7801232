/*
 * Makes, reads and owns zero-terminated text blocks, with null as the empty text. TextValue gives
 * its block back through FreeBlock, which leaves null and constant-region pointers alone.
 */
#include "app/values/text_value.h"

#include <cstring>

#include "app/state/frame_constants.h"
#include "app/values/memory_services.h"

namespace quorvane {

char* MakeTextBlock(std::string_view bytes) {
  if (bytes.empty()) return nullptr;
  auto* block = static_cast<char*>(AllocateBlock(bytes.size() + 1));
  std::memcpy(block, bytes.data(), bytes.size());
  block[bytes.size()] = '\0';
  return block;
}

std::string_view TextBytes(const char* text) {
  // The length is found by scanning for the zero byte, so bytes after an embedded zero are not
  // seen.
  return text != nullptr ? std::string_view(text) : std::string_view();
}

const char* TextForCommand(const char* text) {
  return text != nullptr ? text : ConstantEmptyText();
}

TextValue::~TextValue() { FreeBlock(block_); }

TextValue& TextValue::operator=(TextValue&& other) noexcept {
  if (this != &other) {
    // The old block goes first, as an assignment of a new value frees it.
    FreeBlock(block_);
    block_ = std::exchange(other.block_, nullptr);
  }
  return *this;
}

TextValue TextValue::Adopt(char* block) {
  TextValue value;
  value.block_ = block;
  return value;
}

}  // namespace quorvane
