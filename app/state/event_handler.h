// The program's event handlers and the table that binds them to the handler offsets
// stored in the window template.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvane {

constexpr int32_t kMaxEventArguments = 5;

// What a handler reports: whether it produced a result, and the result word.
struct HandlerResult {
  bool present = false;
  int32_t value = 0;
};

// A handler receives the event's arguments in order (argument 0 first).
using EventHandler = HandlerResult (*)(const int32_t* arguments, int32_t count);

// One stored offset and the handler it names.
struct HandlerTableEntry {
  int32_t offset;
  EventHandler handler;
};

// The program's handler table (ProgramHeader word 3).
struct HandlerTable {
  const HandlerTableEntry* entries = nullptr;
  size_t count = 0;
};

// The handler bound to `offset`, or nullptr when the table has none.
EventHandler FindHandler(const HandlerTable& table, int32_t offset);

}  // namespace quorvane
