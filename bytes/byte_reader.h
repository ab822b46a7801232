// A cursor over a bounded view of little-endian template data. Every read either
// fills its output and advances, or fails and leaves the cursor where it was.
// Bounds are checked here and nowhere else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bytes/byte_view.h"
#include "bytes/read_status.h"

namespace quorvane {

class ByteReader {
 public:
  explicit ByteReader(ByteView view) : view_(view) {}

  size_t position() const { return pos_; }
  size_t remaining() const { return view_.size - pos_; }
  bool AtEnd() const { return pos_ == view_.size; }
  // The bytes not yet read.
  ByteView Rest() const { return ByteView(view_.data + pos_, remaining()); }

  ReadStatus ReadUInt32(uint32_t& out);
  ReadStatus ReadInt32(int32_t& out);
  ReadStatus ReadUInt16(uint16_t& out);
  ReadStatus ReadInt16(int16_t& out);
  ReadStatus ReadUInt8(uint8_t& out);
  // Exactly n bytes as a view into the same data (no copy).
  ReadStatus ReadBytes(size_t n, ByteView& out);
  // int32 count n, then n bytes of GBK text; n <= 0 reads as empty text.
  ReadStatus ReadCountedText(std::string& out);
  // int32 count n, then n bytes; n <= 0 is an empty block with nothing after it.
  ReadStatus ReadByteBlock(std::vector<uint8_t>& out);
  // A byte block as a sub-reader that cannot read past the block's end.
  ReadStatus ReadByteBlockReader(ByteReader& out);
  // Text up to a zero byte; the zero is consumed, not stored.
  ReadStatus ReadNulText(std::string& out);
  // Skips n bytes.
  ReadStatus Skip(size_t n);
  // Checks that count items of at least item_size bytes each can still follow,
  // so a hostile count never leads to a large allocation.
  ReadStatus CheckCount(uint64_t count, uint64_t item_size) const;

 private:
  ReadStatus ReadBlockView(ByteView& out);

  ByteView view_;
  size_t pos_ = 0;
};

}  // namespace quorvane
