// Shared pieces of the versioned property blocks. Every block starts with an int32
// version; a reader resets to defaults, rejects a version above the highest it
// knows, and keeps defaults for fields that an older version lacks; a writer
// writes the highest version.
//
// Each block's field order is written once, as a Transfer function over either
// BlockIn or BlockOut: the writer mirrors the reader call for call by construction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bytes/byte_reader.h"
#include "bytes/byte_writer.h"

namespace quorvane {

// 0xFF000000: the system default colour (button face for back colours).
constexpr uint32_t kSystemDefaultColor = 0xFF000000u;

// Reads the fields of a block.
class BlockIn {
 public:
  explicit BlockIn(ByteReader& in) : in_(in) {}
  // Reads the version; kVersionTooNew above `highest`.
  ReadStatus Version(int32_t highest, int32_t& version) {
    QV_TRY(in_.ReadInt32(version));
    if (version > highest) return ReadError::kVersionTooNew;
    return {};
  }
  ReadStatus Int32(int32_t& v) { return in_.ReadInt32(v); }
  ReadStatus UInt32(uint32_t& v) { return in_.ReadUInt32(v); }
  ReadStatus Int16(int16_t& v) { return in_.ReadInt16(v); }
  ReadStatus Text(std::string& v) { return in_.ReadCountedText(v); }
  ReadStatus Block(std::vector<uint8_t>& v) { return in_.ReadByteBlock(v); }
  // A byte block of 4 bytes per value.
  ReadStatus Int32Block(std::vector<int32_t>& v);
  // A list of counted texts after a uint16 count, or 0xFFFF and a uint32 count.
  ReadStatus TextList(std::vector<std::string>& v);

 private:
  ByteReader& in_;
};

// Writes the same fields in the same order.
class BlockOut {
 public:
  explicit BlockOut(ByteWriter& out) : out_(out) {}
  ReadStatus Version(int32_t, int32_t& version) { return Int32(version); }
  ReadStatus Int32(int32_t& v) { out_.WriteInt32(v); return {}; }
  ReadStatus UInt32(uint32_t& v) { out_.WriteUInt32(v); return {}; }
  ReadStatus Int16(int16_t& v) { out_.WriteInt16(v); return {}; }
  ReadStatus Text(std::string& v) { out_.WriteCountedText(v); return {}; }
  ReadStatus Block(std::vector<uint8_t>& v) { out_.WriteByteBlock(v); return {}; }
  ReadStatus Int32Block(std::vector<int32_t>& v);
  ReadStatus TextList(std::vector<std::string>& v);

 private:
  ByteWriter& out_;
};

// Runs a block's Transfer function as a reader: `props` is reset to defaults
// first; on failure it must not be used.
template <typename Props, typename TransferFn>
ReadStatus ReadPropertyBlock(ByteView block, Props& props, TransferFn transfer) {
  props = Props{};
  ByteReader reader(block);
  BlockIn in(reader);
  return transfer(in, props);
}

// Runs a block's Transfer function as a writer.
template <typename Props, typename TransferFn>
std::vector<uint8_t> WritePropertyBlock(const Props& props, TransferFn transfer) {
  ByteWriter writer;
  BlockOut out(writer);
  Props copy = props;  // Transfer takes its fields by reference for both directions
  (void)transfer(out, copy).ok();  // writing cannot fail
  return writer.Take();
}

}  // namespace quorvane
