// Builds little-endian template data. Mirrors ByteReader call for call, so a
// codec's write function reads like its read function.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bytes/byte_view.h"

namespace quorvane {

class ByteWriter {
 public:
  void WriteUInt32(uint32_t v);
  void WriteInt32(int32_t v) { WriteUInt32(static_cast<uint32_t>(v)); }
  void WriteUInt16(uint16_t v);
  void WriteInt16(int16_t v) { WriteUInt16(static_cast<uint16_t>(v)); }
  void WriteUInt8(uint8_t v) { bytes_.push_back(v); }
  void WriteBytes(ByteView bytes);
  // int32 count, then the text's bytes, no terminator.
  void WriteCountedText(const std::string& text);
  // int32 count, then the bytes.
  void WriteByteBlock(ByteView bytes);
  // The text's bytes, then one zero byte. The text must hold no zero byte.
  void WriteNulText(const std::string& text);

  size_t size() const { return bytes_.size(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  // Hands the written bytes to the caller, leaving the writer empty.
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace quorvane
