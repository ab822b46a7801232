#include "picture/gif_lzw.h"

#include <vector>

namespace quorvane {
namespace {

constexpr int kMaxCodeBits = 12;
constexpr uint32_t kTableSize = 1u << kMaxCodeBits;
constexpr uint16_t kNoCode = 0xFFFF;

// Codes are packed least significant bit first across the bytes.
class CodeReader {
 public:
  explicit CodeReader(ByteView data) : data_(data) {}
  bool Read(int width, uint32_t& code) {
    while (bit_count_ < width) {
      if (pos_ >= data_.size) return false;
      bits_ |= static_cast<uint32_t>(data_.data[pos_++]) << bit_count_;
      bit_count_ += 8;
    }
    code = bits_ & ((1u << width) - 1);
    bits_ >>= width;
    bit_count_ -= width;
    return true;
  }

 private:
  ByteView data_;
  size_t pos_ = 0;
  uint32_t bits_ = 0;
  int bit_count_ = 0;
};

// Every string in the table is a shorter string plus one index, so a code is stored
// as (prefix code, last index) with its length and first index for direct output.
struct CodeTable {
  std::vector<uint16_t> prefix = std::vector<uint16_t>(kTableSize, kNoCode);
  std::vector<uint16_t> last = std::vector<uint16_t>(kTableSize, 0);
  std::vector<uint16_t> first = std::vector<uint16_t>(kTableSize, 0);
  std::vector<uint16_t> length = std::vector<uint16_t>(kTableSize, 0);
};

}  // namespace

LzwOutcome DecodeGifLzw(ByteView data, int min_code_size, uint16_t* out, size_t out_size) {
  LzwOutcome outcome;
  if (min_code_size < 2 || min_code_size > kMaxLzwMinCodeSize) return outcome;
  const uint32_t clear = 1u << min_code_size, end = clear + 1;
  CodeTable table;
  for (uint32_t i = 0; i < clear; ++i) {
    table.last[i] = table.first[i] = static_cast<uint16_t>(i);
    table.length[i] = 1;
  }
  int width = min_code_size + 1;
  uint32_t next = end + 1;
  uint32_t previous = kNoCode;
  size_t pos = 0;

  // Writes the string of `code`, cut off at the end of `out`.
  auto emit = [&](uint32_t code) {
    const size_t n = table.length[code];
    for (size_t i = n; i-- > 0; code = table.prefix[code])
      if (pos + i < out_size) out[pos + i] = table.last[code];
    pos = pos + n < out_size ? pos + n : out_size;
  };

  CodeReader reader(data);
  uint32_t code = 0;
  while (pos < out_size) {
    if (!reader.Read(width, code)) return {pos, false};
    if (code == clear) {
      width = min_code_size + 1;
      next = end + 1;
      previous = kNoCode;
      continue;
    }
    if (code == end) return {pos, true};
    if (previous == kNoCode) {
      if (code > clear) return {pos, false};  // the first code after a clear must be a plain index
      emit(code);
      previous = code;
      continue;
    }
    if (code > next || (code == next && next == kTableSize)) return {pos, false};
    // A code one past the table is the previous string plus its own first index.
    const uint16_t first = code == next ? table.first[previous] : table.first[code];
    if (next < kTableSize) {
      table.prefix[next] = static_cast<uint16_t>(previous);
      table.last[next] = first;
      table.first[next] = table.first[previous];
      table.length[next] = static_cast<uint16_t>(table.length[previous] + 1);
      ++next;
      if (next == (1u << width) && width < kMaxCodeBits) ++width;
    }
    emit(code);
    previous = code;
  }
  return {pos, true};
}

}  // namespace quorvane
