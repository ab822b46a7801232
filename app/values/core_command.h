// How the program calls a command of the core runtime library: argument and result
// records of three words {data low, data high, type code}; texts, byte sets and
// arrays travel as their block pointer in the low word.
#pragma once

#include <cstdint>

namespace quorvane {

struct CommandValue {
  uint32_t data_low = 0;
  uint32_t data_high = 0;
  uint32_t type = 0;
};
static_assert(sizeof(CommandValue) == 12, "commands exchange 12-byte records");

// A core command: fills *result from `argument_count` records at `arguments`. The
// caller removes the arguments afterwards (the C calling convention).
using CoreCommand = void (*)(CommandValue* result, uint32_t argument_count, const CommandValue* arguments);

// Calls `command` with a zeroed result record and returns the record; blocks in it
// are owned by the caller, the arguments stay the caller's.
CommandValue CallCoreCommand(CoreCommand command, uint32_t argument_count, const CommandValue* arguments);

// `result` when its type word is `expected_type`; otherwise run-time error 5.
CommandValue ExpectResultType(const CommandValue& result, uint32_t expected_type);

}  // namespace quorvane
