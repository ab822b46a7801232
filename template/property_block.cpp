#include "template/property_block.h"

namespace quorvane {

ReadStatus BlockIn::Int32Block(std::vector<int32_t>& v) {
  ByteReader block(ByteView{});
  QV_TRY(in_.ReadByteBlockReader(block));
  if (block.remaining() % 4 != 0) return ReadError::kMalformed;
  v.resize(block.remaining() / 4);
  for (auto& value : v) QV_TRY(block.ReadInt32(value));
  return {};
}

ReadStatus BlockOut::Int32Block(std::vector<int32_t>& v) {
  out_.WriteInt32(static_cast<int32_t>(v.size() * 4));
  for (auto value : v) out_.WriteInt32(value);
  return {};
}

ReadStatus BlockIn::TextList(std::vector<std::string>& v) {
  uint16_t short_count = 0;
  QV_TRY(in_.ReadUInt16(short_count));
  uint32_t count = short_count;
  if (short_count == 0xFFFF) QV_TRY(in_.ReadUInt32(count));
  // Every text takes at least its 4-byte count.
  QV_TRY(in_.CheckCount(count, 4));
  v.resize(count);
  for (auto& text : v) QV_TRY(in_.ReadCountedText(text));
  return {};
}

ReadStatus BlockOut::TextList(std::vector<std::string>& v) {
  // A count of 0xFFFF or more does not fit the short form, 0xFFFF itself included.
  if (v.size() >= 0xFFFF) {
    out_.WriteUInt16(0xFFFF);
    out_.WriteUInt32(static_cast<uint32_t>(v.size()));
  } else {
    out_.WriteUInt16(static_cast<uint16_t>(v.size()));
  }
  for (auto& text : v) out_.WriteCountedText(text);
  return {};
}

}  // namespace quorvane
