#pragma once
// Little-endian byte sink shared by every media file writer.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quorvane::media {

class ByteWriter {
 public:
  // Appends one byte.
  void U8(uint8_t value) { bytes_.push_back(value); }
  // Appends a 16-bit value, low byte first.
  void U16(uint16_t value);
  // Appends a 32-bit value, low byte first.
  void U32(uint32_t value);
  // Appends a signed 32-bit value in two's complement, low byte first.
  void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
  // Appends four ASCII characters (a RIFF or chunk tag); `tag` must hold at least 4 chars.
  void Tag(const char* tag);
  // Appends a block of bytes as they are.
  void Bytes(const std::vector<uint8_t>& block);
  // Appends `count` zero bytes.
  void Zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }

  // Number of bytes written so far.
  size_t Size() const { return bytes_.size(); }
  // Hands the written bytes to the caller; the writer is empty afterwards.
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace quorvane::media
