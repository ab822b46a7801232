#include "standin/standin_memory.h"

#include <cstring>

#include "handles/unique_handle.h"

namespace quorvane::standin {
namespace {

// 64 KiB regions (the allocation granularity) that hold the two fixed places.
constexpr std::uint32_t kRosterPointerRegion = 0x05160000;
constexpr std::uint32_t kCareerSlotRegion = 0x05070000;
constexpr std::size_t kRegionSize = 0x10000;
constexpr std::size_t kPageSize = 0x1000;
// The structure the roster pointer points to; its other dwords hold marker values.
constexpr std::size_t kRosterStructureSize = 0x40;

void PutDword(std::uint8_t* at, std::uint32_t value) { std::memcpy(at, &value, sizeof(value)); }

// Reads this process's memory the way another process would (through a real process
// handle), so the stand-in can prove that a 200-byte read at the edge name fails while the
// name itself is readable.
bool EdgeNameReadsAsUnreachable() {
  UniqueKernelHandle self(::OpenProcess(PROCESS_VM_READ, FALSE, ::GetCurrentProcessId()));
  if (!self) return false;
  const auto name = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(kEdgeNameAddress));
  std::uint8_t buffer[200];
  SIZE_T done = 0;
  const bool short_read = ::ReadProcessMemory(self.get(), name, buffer, sizeof(kEdgeName), &done) &&
                          done == sizeof(kEdgeName);
  const bool long_read = ::ReadProcessMemory(self.get(), name, buffer, sizeof(buffer), &done) &&
                         done == sizeof(buffer);
  return short_read && !long_read;
}

}  // namespace

VirtualBlock::VirtualBlock(std::uint32_t address, std::size_t size)
    : base_(::VirtualAlloc(reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)), size,
                           MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)) {}

VirtualBlock::~VirtualBlock() {
  if (base_ != nullptr) ::VirtualFree(base_, 0, MEM_RELEASE);
}

VirtualBlock* StandinMemory::Allocate(std::uint32_t address, std::size_t size) {
  auto block = std::make_unique<VirtualBlock>(address, size);
  if (!block->valid() || (address != 0 && block->address() != address)) return nullptr;
  blocks_.push_back(std::move(block));
  return blocks_.back().get();
}

bool StandinMemory::Build(const Roster& roster, const StandinOptions& options) {
  // The fixed places first, before anything else can take their addresses.
  VirtualBlock* pointer_region = Allocate(kRosterPointerRegion, kRegionSize);
  VirtualBlock* career_region = Allocate(kCareerSlotRegion, kRegionSize);
  if (pointer_region == nullptr || career_region == nullptr) return false;

  std::memset(career_region->data(), 0xC5, kRegionSize);  // kCareerSlotNeighbour around the slot
  const std::uint16_t career = kInitialCareerPlayer;
  std::memcpy(career_region->data() + (kCareerPlayerSlotAddress - kCareerSlotRegion), &career, 2);

  // Names: NUL-terminated UTF-16, one after the other.
  // The tool reads 200 bytes at every name, so the last names need readable bytes after them.
  constexpr std::size_t kNameReadSlack = 256;
  std::size_t names_size = 2 + kNameReadSlack;  // one shared empty name at the start
  for (const PlayerNames& names : roster.records) {
    names_size += (names.name_a.size() + names.name_b.size() + 2) * 2;
  }
  VirtualBlock* names_block = Allocate(0, names_size);
  const std::size_t table_size = kRosterStructureSize + roster.records.size() * kRecordSize;
  VirtualBlock* table_block = Allocate(0, table_size);
  if (names_block == nullptr || table_block == nullptr) return false;

  std::size_t name_offset = 2;
  auto place_name = [&](const std::u16string& name) -> std::uint32_t {
    if (name.empty()) return names_block->address();
    const std::uint32_t at = names_block->address() + static_cast<std::uint32_t>(name_offset);
    std::memcpy(names_block->data() + name_offset, name.data(), name.size() * 2);
    name_offset += (name.size() + 1) * 2;
    return at;
  };

  std::uint8_t* structure = table_block->data();
  for (std::uint32_t offset = 0; offset < kRosterStructureSize; offset += 4) {
    PutDword(structure + offset, 0x5A000000u + offset);
  }
  const std::uint32_t table_base = table_block->address() + kRosterStructureSize;
  table_ = table_block->data() + kRosterStructureSize;
  record_count_ = roster.records.size();
  PutDword(structure + kPlayerTableOffset, table_base);

  for (std::size_t index = 0; index < roster.records.size(); ++index) {
    std::uint8_t* record = table_block->data() + kRosterStructureSize + index * kRecordSize;
    PutDword(record, place_name(roster.records[index].name_a));
    PutDword(record + 4, place_name(roster.records[index].name_b));
    for (std::uint32_t slot = kFirstValueSlot; slot < kRecordDwords; ++slot) {
      PutDword(record + slot * 4, RecordValue(static_cast<std::uint32_t>(index), slot));
    }
  }

  if (options.edge_name_record) {
    if (*options.edge_name_record >= roster.records.size()) return false;
    VirtualBlock* edge_page = Allocate(kEdgePageAddress, kPageSize);
    if (edge_page == nullptr) return false;
    std::memcpy(edge_page->data() + (kEdgeNameAddress - kEdgePageAddress), kEdgeName,
                sizeof(kEdgeName));
    PutDword(table_block->data() + kRosterStructureSize + *options.edge_name_record * kRecordSize,
             kEdgeNameAddress);
    if (!EdgeNameReadsAsUnreachable()) return false;
  }

  const std::uint32_t roster_pointer = options.roster_pointer.value_or(table_block->address());
  roster_pointer_ = pointer_region->data() + (kRosterPointerAddress - kRosterPointerRegion);
  table_block_ = table_block;
  PutDword(roster_pointer_, roster_pointer);
  return true;
}

bool StandinMemory::MoveTable() {
  if (table_block_ == nullptr) return false;
  const std::size_t size = kRosterStructureSize + record_count_ * kRecordSize;
  VirtualBlock* moved = Allocate(0, size);
  if (moved == nullptr) return false;
  std::memcpy(moved->data(), table_block_->data(), size);
  PutDword(moved->data() + kPlayerTableOffset, moved->address() + kRosterStructureSize);
  table_block_ = moved;
  table_ = moved->data() + kRosterStructureSize;
  PutDword(roster_pointer_, moved->address());
  return true;
}

bool StandinMemory::SwapNames(std::uint32_t a, std::uint32_t b) {
  if (table_ == nullptr || a >= record_count_ || b >= record_count_) return false;
  // The two name pointers lead each record.
  constexpr std::size_t kNamePointerBytes = 8;
  std::uint8_t held[kNamePointerBytes];
  std::memcpy(held, table_ + a * kRecordSize, kNamePointerBytes);
  std::memcpy(table_ + a * kRecordSize, table_ + b * kRecordSize, kNamePointerBytes);
  std::memcpy(table_ + b * kRecordSize, held, kNamePointerBytes);
  return true;
}

bool StandinMemory::DropRecord(std::uint32_t record) {
  if (table_ == nullptr || record >= record_count_) return false;
  // In rising order: each record takes one that lies above it and has not moved yet.
  for (std::size_t index = record; index < record_count_; ++index) {
    const std::size_t held = RecordHeldAfterDrop(index, record, record_count_);
    if (held != index) std::memcpy(table_ + index * kRecordSize, table_ + held * kRecordSize, kRecordSize);
  }
  return true;
}

}  // namespace quorvane::standin
