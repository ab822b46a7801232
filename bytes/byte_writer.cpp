/*
 * Appends integers, text and blocks to one growing byte vector, lowest byte first, in the layout
 * ByteReader decodes.
 */
#include "bytes/byte_writer.h"

namespace quorvane {

void ByteWriter::WriteUInt32(uint32_t v) {
  // Shifts of 0, 8, 16 and 24 turn 0x12345678 into 78 56 34 12.
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::WriteUInt16(uint16_t v) {
  bytes_.push_back(static_cast<uint8_t>(v));
  bytes_.push_back(static_cast<uint8_t>(v >> 8));
}

// The view must not point into this writer's own buffer, which may move as it grows.
void ByteWriter::WriteBytes(ByteView bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void ByteWriter::WriteCountedText(const std::string& text) {
  WriteInt32(static_cast<int32_t>(text.size()));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::WriteByteBlock(ByteView bytes) {
  WriteInt32(static_cast<int32_t>(bytes.size));
  WriteBytes(bytes);
}

void ByteWriter::WriteNulText(const std::string& text) {
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  bytes_.push_back(0);
}

}  // namespace quorvane
