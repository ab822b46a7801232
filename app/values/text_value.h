// Texts: a heap block of GBK bytes followed by one zero byte; the empty text is null.
#pragma once

#include <string_view>
#include <utility>

namespace quorvane {

// A new text block holding `bytes` and a zero byte, owned by the caller (FreeBlock);
// nullptr when `bytes` is empty. Allocation failure is the memory run-time error.
char* MakeTextBlock(std::string_view bytes);

// The bytes of a text block (empty for nullptr).
std::string_view TextBytes(const char* text);

// What a command is handed for `text`: the text itself, or the constant empty text for null.
const char* TextForCommand(const char* text);

// Owns one text block (or null, the empty text) and frees it when it goes.
class TextValue {
 public:
  TextValue() = default;
  explicit TextValue(std::string_view bytes) : block_(MakeTextBlock(bytes)) {}
  ~TextValue();

  TextValue(const TextValue&) = delete;
  TextValue& operator=(const TextValue&) = delete;
  TextValue(TextValue&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  TextValue& operator=(TextValue&& other) noexcept;

  // Takes ownership of a text block (a command's result, for instance).
  static TextValue Adopt(char* block);

  const char* get() const { return block_; }
  std::string_view view() const { return TextBytes(block_); }
  bool empty() const { return block_ == nullptr; }
  // Never null: the constant empty text stands in for the empty text.
  const char* ForCommand() const { return TextForCommand(block_); }
  // Gives up ownership; the caller frees the block.
  char* release() { return std::exchange(block_, nullptr); }

 private:
  char* block_ = nullptr;
};

}  // namespace quorvane
