/*
 * Decodes little-endian integers, counted blocks and zero-terminated text from one bounded view.
 * Integers and block contents pass through ReadBytes, which checks the length and moves the
 * cursor; ReadNulText finds its own length and moves it itself. Views and sub-readers borrow the
 * underlying bytes, so those must outlive them, while strings and vectors receive copies.
 */
#include "bytes/byte_reader.h"

#include <cstring>

namespace quorvane {

ReadStatus ByteReader::ReadBytes(size_t n, ByteView& out) {
  // Comparing with what remains, not adding n to pos_, keeps a huge n from wrapping round. With 3
  // bytes left, n = 4 fails before out or the cursor changes.
  if (n > remaining()) return ReadError::kTruncated;
  out = ByteView(view_.data + pos_, n);
  pos_ += n;
  return {};
}

ReadStatus ByteReader::Skip(size_t n) {
  ByteView ignored;
  return ReadBytes(n, ignored);
}

ReadStatus ByteReader::ReadUInt8(uint8_t& out) {
  ByteView b;
  QV_TRY(ReadBytes(1, b));
  out = b.data[0];
  return {};
}

ReadStatus ByteReader::ReadUInt16(uint16_t& out) {
  ByteView b;
  QV_TRY(ReadBytes(2, b));
  out = static_cast<uint16_t>(b.data[0] | (b.data[1] << 8));
  return {};
}

ReadStatus ByteReader::ReadInt16(int16_t& out) {
  uint16_t u = 0;
  QV_TRY(ReadUInt16(u));
  out = static_cast<int16_t>(u);
  return {};
}

ReadStatus ByteReader::ReadUInt32(uint32_t& out) {
  ByteView b;
  QV_TRY(ReadBytes(4, b));
  // Each byte is widened before its shift; as a promoted int, a top byte of 0x80 or more would
  // reach the sign bit. Bytes 78 56 34 12 give 0x12345678.
  out = static_cast<uint32_t>(b.data[0]) | (static_cast<uint32_t>(b.data[1]) << 8) |
        (static_cast<uint32_t>(b.data[2]) << 16) | (static_cast<uint32_t>(b.data[3]) << 24);
  return {};
}

ReadStatus ByteReader::ReadInt32(int32_t& out) {
  uint32_t u = 0;
  QV_TRY(ReadUInt32(u));
  out = static_cast<int32_t>(u);
  return {};
}

ReadStatus ByteReader::CheckCount(uint64_t count, uint64_t item_size) const {
  // Widened: count * item_size of two 32-bit values cannot overflow 64 bits.
  if (count * item_size > remaining()) return ReadError::kBadCount;
  return {};
}

ReadStatus ByteReader::ReadBlockView(ByteView& out) {
  // Kept from before the count, so a count of 5 with only 2 bytes behind it also gives back the
  // count's 4 bytes.
  const size_t start = pos_;
  int32_t n = 0;
  QV_TRY(ReadInt32(n));
  if (n <= 0) {
    out = ByteView(view_.data + pos_, 0);
    return {};
  }
  ReadStatus status = ReadBytes(static_cast<size_t>(n), out);
  if (!status.ok()) pos_ = start;  // a failed read leaves the cursor unchanged
  return status;
}

ReadStatus ByteReader::ReadCountedText(std::string& out) {
  ByteView b;
  QV_TRY(ReadBlockView(b));
  out.assign(reinterpret_cast<const char*>(b.data), b.size);
  return {};
}

ReadStatus ByteReader::ReadByteBlock(std::vector<uint8_t>& out) {
  ByteView b;
  QV_TRY(ReadBlockView(b));
  out.assign(b.begin(), b.end());
  return {};
}

ReadStatus ByteReader::ReadByteBlockReader(ByteReader& out) {
  ByteView b;
  QV_TRY(ReadBlockView(b));
  out = ByteReader(b);
  return {};
}

ReadStatus ByteReader::ReadNulText(std::string& out) {
  const uint8_t* start = view_.data + pos_;
  // An exhausted reader skips the search, as its view may hold a null pointer.
  const void* zero = remaining() == 0 ? nullptr : std::memchr(start, 0, remaining());
  if (zero == nullptr) return ReadError::kTruncated;
  const size_t n = static_cast<size_t>(static_cast<const uint8_t*>(zero) - start);
  out.assign(reinterpret_cast<const char*>(start), n);
  // The extra 1 steps over the zero: "AB" stores 2 bytes and consumes 3.
  pos_ += n + 1;
  return {};
}

const char* ReadErrorName(ReadError error) {
  switch (error) {
    case ReadError::kNone: return "none";
    case ReadError::kTruncated: return "truncated";
    case ReadError::kBadCount: return "bad count";
    case ReadError::kVersionTooNew: return "version too new";
    case ReadError::kMalformed: return "malformed";
    case ReadError::kTrailingBytes: return "trailing bytes";
  }
  return "unknown";
}

}  // namespace quorvane
