// Preparing the program-wide state at start-up.
#pragma once

#include <cstddef>

#include "app/library_loader.h"
#include "app/system_function_table.h"

namespace quorvane {

struct FrameStartup {
  // The system-function table of the program.
  const SystemFunctionEntry* system_functions = kSystemFunctionTable.data();
  size_t system_function_count = kSystemFunctionTable.size();
  // The program's constant data block (registered as a constant region when not empty).
  const void* constant_data = nullptr;
  size_t constant_data_size = 0;
  // How system libraries are loaded; nullptr is the system's own loader.
  LibraryLoader* library_loader = nullptr;
};

// Takes the process heap, records the executable's directory, file name and module
// directory and makes the directory current, registers the constant data and sizes the
// system-function arrays (nothing bound yet).
void InitialiseFrame(const FrameStartup& startup = {});

}  // namespace quorvane
