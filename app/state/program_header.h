// The program header: thirteen words that tell the frame about the program it runs.
// Word 3 is the program's handler table: the stored handler offsets of the template are
// bound through it rather than added to a code address.
#pragma once

#include <cstdint>

#include "app/state/event_handler.h"

namespace quorvane {

struct LibraryDescriptor;

struct ProgramHeader {
  uint32_t show_mode = 0;            // 0: nonzero shows a window in its template's start state
  uint32_t second_kind = 0;          // 1: stored, not otherwise used
  uint32_t build = 0;                // 2: the state keeps it plus one
  const HandlerTable* handlers = nullptr;  // 3: stored offset -> handler
  const void* constant_data = nullptr;     // 4
  uint32_t constant_length = 0;            // 5
  const uint8_t* template_data = nullptr;  // 6
  uint32_t template_length = 0;            // 7
  uint32_t library_count = 0;              // 8
  const LibraryDescriptor* const* libraries = nullptr;  // 9
  uint32_t system_function_count = 0;                   // 10
  const char* const* library_names = nullptr;           // 11: one per system function
  const char* const* function_names = nullptr;          // 12: one per system function
};

// This program's values of words 0, 1 and 2.
constexpr uint32_t kProgramShowMode = 3;
constexpr uint32_t kProgramSecondKind = 0;
constexpr uint32_t kProgramBuild = 0x000184F6;

// The library and function names of the program's system-function table, as the two
// parallel arrays of words 11 and 12.
const char* const* ProgramSystemLibraryNames();
const char* const* ProgramSystemFunctionNames();

// A header with the program's words 0 to 2 and its system functions, and nothing else
// (no template, no libraries, no handlers, no constant block).
ProgramHeader BaseProgramHeader();

}  // namespace quorvane
