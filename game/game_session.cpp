#include "game/game_session.h"

#include <exception>

#include "bytes/byte_reader.h"
#include "bytes/byte_writer.h"

namespace quorvane::game {
namespace {

constexpr std::uint64_t kAddressSpaceEnd = std::uint64_t{1} << 32;
// Bytes one run of values may span: a run is one transfer and one buffer.
constexpr std::uint64_t kMostRunBytes = 0x1000;

bool KnownSize(std::uint32_t size) { return size == 1 || size == 2 || size == 4; }

// Reads one value of a known size from `reader`.
ReadStatus ReadSized(ByteReader& reader, std::uint32_t size, std::uint32_t& out) {
  if (size == 1) {
    std::uint8_t byte = 0;
    QV_TRY(reader.ReadUInt8(byte));
    out = byte;
  } else if (size == 2) {
    std::uint16_t half = 0;
    QV_TRY(reader.ReadUInt16(half));
    out = half;
  } else {
    QV_TRY(reader.ReadUInt32(out));
  }
  return {};
}

void WriteSized(ByteWriter& writer, std::uint32_t size, std::uint32_t value) {
  if (size == 1) {
    writer.WriteUInt8(static_cast<std::uint8_t>(value));
  } else if (size == 2) {
    writer.WriteUInt16(static_cast<std::uint16_t>(value));
  } else {
    writer.WriteUInt32(value);
  }
}

// The end of the run of values that starts at `first`: values of known sizes, each right
// after the one before, within kMostRunBytes and below 2^32 (so no run wraps around).
std::size_t RunEnd(const std::vector<GameValue>& values, std::size_t first) {
  if (!KnownSize(values[first].size)) return first + 1;
  std::uint64_t end = std::uint64_t{values[first].address} + values[first].size;
  std::size_t next = first + 1;
  while (next < values.size() && KnownSize(values[next].size) && values[next].address == end &&
         end + values[next].size <= kAddressSpaceEnd && end + values[next].size - values[first].address <= kMostRunBytes) {
    end += values[next].size;
    ++next;
  }
  return next;
}

std::uint32_t RunBytes(const std::vector<GameValue>& values, std::size_t first, std::size_t end) {
  std::uint32_t bytes = 0;
  for (std::size_t i = first; i < end; ++i) bytes += values[i].size;
  return bytes;
}

}  // namespace

GameSession::GameSession(std::unique_ptr<GameTransfers> transfers, NameDecoder decode_name)
    : transfers_(std::move(transfers)), decode_name_(decode_name) {}

ByteBuffer GameSession::ReadBytes(GameAddress address, std::uint32_t count) {
  ByteBuffer bytes;
  // A count no buffer can hold fails as the read would, never with an exception.
  if (count > bytes.max_size()) return ByteBuffer();
  try {
    bytes.assign(count, 0);
  } catch (const std::exception&) {
    return ByteBuffer();
  }
  if (!transfers_->Read(address, bytes.data(), count)) return ByteBuffer();
  return bytes;
}

std::optional<std::int32_t> GameSession::ReadDword(GameAddress address) {
  const std::optional<std::uint32_t> value = ReadValue({address, 4});
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

std::optional<std::uint32_t> GameSession::ReadValue(GameValue value) {
  if (!KnownSize(value.size)) return std::nullopt;
  const ByteBuffer bytes = ReadBytes(value.address, value.size);
  ByteReader reader(bytes);
  std::uint32_t out = 0;
  if (!ReadSized(reader, value.size, out).ok()) return std::nullopt;
  return out;
}

std::vector<std::optional<std::uint32_t>> GameSession::ReadValues(const std::vector<GameValue>& values) {
  std::vector<std::optional<std::uint32_t>> out;
  out.reserve(values.size());
  for (std::size_t first = 0; first < values.size();) {
    const std::size_t end = RunEnd(values, first);
    const ByteBuffer run = end - first > 1 ? ReadBytes(values[first].address, RunBytes(values, first, end)) : ByteBuffer();
    ByteReader reader(run);
    for (std::size_t i = first; i < end; ++i) {
      std::uint32_t value = 0;
      if (!run.empty() && ReadSized(reader, values[i].size, value).ok()) {
        out.emplace_back(value);
      } else {
        out.push_back(ReadValue(values[i]));  // a single value, or a run the game refused
      }
    }
    first = end;
  }
  return out;
}

bool GameSession::WriteBytes(GameAddress address, ByteView bytes) {
  if (bytes.size > 0xFFFFFFFFu) return false;
  return transfers_->Write(address, bytes.data, static_cast<std::uint32_t>(bytes.size));
}

bool GameSession::WriteValue(GameValue value, std::uint32_t content) {
  if (!KnownSize(value.size)) return false;
  ByteWriter writer;
  WriteSized(writer, value.size, content);
  return WriteBytes(value.address, writer.bytes());
}

std::vector<bool> GameSession::WriteValues(const std::vector<GameValue>& values, const std::vector<std::uint32_t>& contents) {
  std::vector<bool> written(values.size(), false);
  if (contents.size() != values.size()) return written;
  for (std::size_t first = 0; first < values.size();) {
    const std::size_t end = RunEnd(values, first);
    bool run_written = false;
    if (end - first > 1) {
      ByteWriter writer;
      for (std::size_t i = first; i < end; ++i) WriteSized(writer, values[i].size, contents[i]);
      run_written = WriteBytes(values[first].address, writer.bytes());
    }
    for (std::size_t i = first; i < end; ++i) {
      // A run the game refused may have been written in part: each value again on its own.
      written[i] = run_written || WriteValue(values[i], contents[i]);
    }
    first = end;
  }
  return written;
}

}  // namespace quorvane::game
