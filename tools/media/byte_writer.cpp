/*
 * Splits wider values into single bytes by shifting, so the output is little-endian whatever the
 * host's byte order; 0x1234 goes out as 34, then 12.
 */
#include "tools/media/byte_writer.h"

namespace quorvane::media {

void ByteWriter::U16(uint16_t value) {
  U8(static_cast<uint8_t>(value));
  U8(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::U32(uint32_t value) {
  U16(static_cast<uint16_t>(value));
  U16(static_cast<uint16_t>(value >> 16));
}

void ByteWriter::Tag(const char* tag) {
  for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(tag[i]));
}

void ByteWriter::Bytes(const std::vector<uint8_t>& block) {
  bytes_.insert(bytes_.end(), block.begin(), block.end());
}

}  // namespace quorvane::media
