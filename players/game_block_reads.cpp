#include "players/game_block_reads.h"

#include <algorithm>

#include "players/player_clipboard.h"
#include "players/player_record.h"
#include "bytes/byte_reader.h"

namespace quorvane::players {
namespace {

constexpr std::uint64_t kAddressSpaceEnd = std::uint64_t{1} << 32;
// Bytes one block read may ask for, whatever the record size.
constexpr std::uint64_t kMostBlockBytes = 256 * 1024;

// The dword `offset` bytes into `bytes`; nothing when it does not lie wholly inside.
std::optional<std::int32_t> DwordAt(const ByteBuffer& bytes, std::uint64_t offset) {
  ByteReader reader(bytes);
  std::int32_t value = 0;
  if (offset > bytes.size() || !reader.Skip(static_cast<std::size_t>(offset)).ok() || !reader.ReadInt32(value).ok()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

const ByteBuffer* GamePageReader::Page(GameAddress page) {
  auto held = pages_.find(page);
  if (held == pages_.end()) {
    if (pages_.size() >= page_capacity_) pages_.clear();
    ByteBuffer bytes = session_.ReadBytes(page, kGamePageSize);
    if (bytes.size() != kGamePageSize) bytes.clear();
    held = pages_.emplace(page, std::move(bytes)).first;
  }
  return held->second.empty() ? nullptr : &held->second;
}

ByteBuffer GamePageReader::Read(GameAddress address, std::uint32_t count) {
  if (count == 0) return ByteBuffer();
  // In 64 bits, so that a range running past 2^32 fails as its one read would, and is
  // never taken for one at the bottom of memory.
  const std::uint64_t begin = address;
  const std::uint64_t end = begin + count;
  if (end > kAddressSpaceEnd) return ByteBuffer();
  const std::uint64_t first_page = begin & ~std::uint64_t{kGamePageSize - 1};
  const std::uint64_t page_count = (end - first_page + kGamePageSize - 1) / kGamePageSize;
  // A range wider than the pages held is read in one piece, as it would be alone.
  if (page_count > page_capacity_) return session_.ReadBytes(address, count);

  ByteBuffer out;
  out.reserve(count);
  for (std::uint64_t page = first_page; page < end; page += kGamePageSize) {
    // The bytes are copied out at once: a later page may make the reader forget this one.
    const ByteBuffer* bytes = Page(static_cast<GameAddress>(page));
    // Where a page cannot be read whole, the range itself may still be read (the game need
    // not refuse whole pages), so it is read in one piece, as it would be alone.
    if (bytes == nullptr) return session_.ReadBytes(address, count);
    const std::uint64_t from = std::max(begin, page) - page;
    const std::uint64_t to = std::min(end, page + kGamePageSize) - page;
    out.insert(out.end(), bytes->begin() + static_cast<std::ptrdiff_t>(from),
               bytes->begin() + static_cast<std::ptrdiff_t>(to));
  }
  return out;
}

std::optional<std::int32_t> GamePageReader::ReadDword(GameAddress address) {
  return DwordAt(Read(address, 4), 0);
}

RecordBlockReader::RecordBlockReader(GameSession& session, GamePageReader& pages, GameAddress table_base,
                                     std::uint32_t record_size)
    : session_(session), pages_(pages), table_base_(table_base), record_size_(record_size) {
  // Enough records that a block's bytes stay within kMostBlockBytes, and at least one.
  const std::uint64_t lead_bytes = 4 * kLeadingDwords;
  const std::uint64_t fitting =
      record_size == 0 ? kRecordsPerBlock : (kMostBlockBytes - lead_bytes) / record_size + 1;
  records_per_block_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(kRecordsPerBlock, fitting));
}

void RecordBlockReader::LoadBlockOf(std::uint32_t index) {
  const std::uint32_t first = index - index % records_per_block_;
  if (block_loaded_ && block_first_ == first) return;
  block_loaded_ = true;
  block_first_ = first;
  block_.clear();
  // The last block below 2^32 records may be shorter.
  const std::uint64_t records = std::min<std::uint64_t>(records_per_block_, kAddressSpaceEnd - first);
  const std::uint64_t span = (records - 1) * record_size_ + 4 * kLeadingDwords;
  const GameAddress start = PlayerRecordAddress(table_base_, record_size_, first);
  // A block whose addresses wrap past 2^32 is read dword by dword, each at its own address.
  if (start + span > kAddressSpaceEnd) return;
  ByteBuffer bytes = session_.ReadBytes(start, static_cast<std::uint32_t>(span));
  if (bytes.size() == span) block_ = std::move(bytes);
}

std::optional<std::int32_t> RecordBlockReader::ReadDword(std::uint32_t index, std::uint32_t element) {
  if (element >= kLeadingDwords) return std::nullopt;
  LoadBlockOf(index);
  if (block_.empty()) {
    return pages_.ReadDword(RecordElementAddress(PlayerRecordAddress(table_base_, record_size_, index), element));
  }
  return DwordAt(block_, std::uint64_t{index - block_first_} * record_size_ + 4 * element);
}

std::vector<std::optional<std::uint32_t>> RecordValuesReader::Values(std::uint32_t record) {
  if (!loaded_ || record < first_ || record - first_ >= kRecordsPerBlock) Load(record);
  if (block_.empty()) {
    std::vector<game::GameValue> elements;
    const GameAddress address = PlayerRecordAddress(table_base_, record_size_, record);
    for (std::uint32_t element = 0; element < kPlayerClipboardElements; ++element) {
      elements.push_back({RecordElementAddress(address, element), 4});
    }
    return session_.ReadValues(elements);
  }
  std::vector<std::optional<std::uint32_t>> values;
  values.reserve(kPlayerClipboardElements);
  ByteReader reader(ByteView(block_.data() + std::size_t{record - first_} * record_size_, record_size_));
  for (std::uint32_t element = 0; element < kPlayerClipboardElements; ++element) {
    std::uint32_t value = 0;
    if (reader.ReadUInt32(value).ok()) {
      values.emplace_back(value);
    } else {
      values.emplace_back(std::nullopt);
    }
  }
  return values;
}

void RecordValuesReader::Load(std::uint32_t record) {
  loaded_ = true;
  first_ = record;
  // In 64 bits: a block running past 2^32 is read record by record, as any that fails.
  const std::uint64_t start = std::uint64_t{table_base_} + std::uint64_t{record} * record_size_;
  const std::uint64_t bytes = std::uint64_t{kRecordsPerBlock} * record_size_;
  if (record_size_ < kPlayerClipboardElements * 4 || start + bytes > kAddressSpaceEnd) {
    block_.clear();
    return;
  }
  block_ = session_.ReadBytes(static_cast<GameAddress>(start), static_cast<std::uint32_t>(bytes));
}

}  // namespace quorvane::players
