// The services through which the program reaches the frame: word 0 holds 0, words 1 to
// 13 are the services in their fixed order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "app/values/core_command.h"
#include "template/unit_id.h"

namespace quorvane {

// AuxiliaryCall operations.
enum AuxiliaryOperation : int32_t {
  kAuxFindFileStep = 0,
  kAuxCloseFindHandle = 1,
  kAuxMakeArrayWritable = 2,    // (element size, address of the array pointer)
  kAuxSetCleanupRoutine = 3,    // (routine)
  kAuxReadPropertyByType = 4,
  kAuxWritePropertyByType = 5,
  kAuxInitialiseFrame = 6,      // (address of the FrameStartup, or 0 for the defaults)
};

struct ServiceTable {
  uint32_t reserved = 0;
  void (*report_runtime_error)(int32_t code);
  uint32_t (*call_system_function)(uint32_t index, const uint32_t* words, uint32_t count);
  CommandValue (*call_library_command)(CoreCommand command, uint32_t count, const CommandValue* arguments);
  CommandValue (*call_core_command)(CoreCommand command, uint32_t count, const CommandValue* arguments);
  uint64_t (*read_component_property)(UnitId window, UnitId component, int32_t index, int32_t field);
  void (*write_component_property)(UnitId window, UnitId component, int32_t index, int32_t field, uint32_t value,
                                   uint32_t second);
  void* (*allocate_block)(size_t size);
  void* (*reallocate_block)(void* block, size_t size);
  void (*free_block)(void* block);
  void (*end_program)(int32_t exit_code);
  void (*run_message_loop)();
  void (*load_start_window)(UnitId window);
  intptr_t (*auxiliary_call)(int32_t operation, intptr_t first, intptr_t second);
};

// The frame's table.
const ServiceTable& Services();

// Operations 2, 3 and 6; the others answer 0 (this program uses none of them).
intptr_t AuxiliaryCall(int32_t operation, intptr_t first, intptr_t second);

}  // namespace quorvane
