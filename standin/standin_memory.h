// Lays the stand-in's roster out in its own memory at the game's fixed addresses.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "standin/roster.h"
#include "standin/standin_options.h"

namespace quorvane::standin {

// A block of this process's memory from VirtualAlloc, released with it.
class VirtualBlock {
 public:
  // Reserves and commits `size` bytes at `address` (anywhere when 0); check valid().
  VirtualBlock(std::uint32_t address, std::size_t size);
  ~VirtualBlock();
  VirtualBlock(const VirtualBlock&) = delete;
  VirtualBlock& operator=(const VirtualBlock&) = delete;

  bool valid() const { return base_ != nullptr; }
  std::uint8_t* data() const { return static_cast<std::uint8_t*>(base_); }
  std::uint32_t address() const { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(base_)); }

 private:
  void* base_ = nullptr;
};

// The game's memory as the stand-in holds it; alive as long as this object is.
class StandinMemory {
 public:
  // Builds the pointer chain, the player table, the names and the career slot. Returns
  // false when a fixed address cannot be had or the options name a record that does not exist.
  bool Build(const Roster& roster, const StandinOptions& options);
  // Swaps the name pointers of records `a` and `b`; false when either does not exist.
  bool SwapNames(std::uint32_t a, std::uint32_t b);
  // Drops record `record` as RecordHeldAfterDrop describes; false when it does not exist.
  bool DropRecord(std::uint32_t record);
  // Copies the structure and the table to new memory and points the roster pointer at the
  // copy; the old ones stay as they were. False when no memory could be had.
  bool MoveTable();

 private:
  std::uint8_t* table_ = nullptr;  // record 0
  std::size_t record_count_ = 0;
  VirtualBlock* table_block_ = nullptr;  // the structure, then the records
  std::uint8_t* roster_pointer_ = nullptr;
  std::vector<std::unique_ptr<VirtualBlock>> blocks_;
  VirtualBlock* Allocate(std::uint32_t address, std::size_t size);
};

}  // namespace quorvane::standin
