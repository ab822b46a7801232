// The program-wide state of the frame: one object for the whole process, reached
// through Application(). Fields follow the frame's declaration order; later parts
// of the frame (windows, events, libraries) add theirs in place.
#pragma once

#include <cstddef>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "app/state/library_descriptor.h"
#include "app/state/library_loader.h"
#include "app/state/loaded_window_set.h"
#include "app/state/program_header.h"
#include "app/state/system_function_table.h"

namespace quorvane {

// Blocks in [start, end) are shared constant data: never freed, copied before a change.
struct ConstantRegion {
  std::uintptr_t start;
  std::uintptr_t end;
};

// The four per-index system-function arrays, one slot per table entry.
struct SystemFunctionArrays {
  std::vector<LoadedModule> module_handles;  // module kept for the index; empty until bound
  std::vector<void*> bound_addresses;        // nullptr until bound
  std::vector<const char*> library_names;    // borrowed from the table (static storage)
  std::vector<const char*> function_names;   // borrowed from the table (static storage)

  size_t count() const { return function_names.size(); }
};

using CleanupRoutine = void (*)();

struct ApplicationState {
  void* heap = nullptr;  // the process heap; every memory service allocates here
  uint32_t show_mode = 0;    // header word 0
  uint32_t second_kind = 0;  // header word 1
  uint32_t build = 0;        // header word 2 plus one
  std::string executable_directory;  // no trailing backslash
  std::string executable_file_name;
  std::string module_directory;       // with trailing backslash; third place for named libraries
  std::string library_search_prefix;  // first place for named libraries; empty in this program
  LoadedWindowSet windows;            // every form of the template, units parsed and bound
  std::vector<const LibraryDescriptor*> libraries;  // header word 9, in library-number order
  std::vector<intptr_t> library_data;               // one data word per library
  SystemFunctionArrays system_functions;
  std::vector<ConstantRegion> constant_regions;  // searched in list order
  // > 0: no event reaches the program. Atomic: an end requested on another thread raises it.
  std::atomic<int32_t> event_block_count{0};
  bool message_loop_started = false;
  UnitId modal_window_id = 0;
  UnitId current_event_window = 0;
  UnitId current_event_component = 0;
  uint32_t main_thread_id = 0;
  void* relay_window = nullptr;  // the invisible tool window (HWND)
  CleanupRoutine cleanup_routine = nullptr;
  void* large_icon = nullptr;  // the application's icons, loaded on first request
  void* small_icon = nullptr;
  bool cleanup_begun = false;
  // Set by the error report itself: an error raised while one is being reported (in the
  // end sequence it runs) shows no second box.
  bool error_report_begun = false;
  bool ole_initialised = false;
  int32_t last_message_code = 0;  // word parameter of the last retrieved message: the exit code
  // How libraries are loaded for system functions; the system's own loader in the product.
  LibraryLoader* library_loader = nullptr;
};

// The one state of the process. Created on first use with the process heap and the
// frame's constant region; never destroyed, so nothing is released after the end sequence.
ApplicationState& Application();

// Sizes the four system-function arrays to `count` entries of `table` (nothing bound).
// Releases every module held before.
void PrepareSystemFunctionArrays(ApplicationState& state, const SystemFunctionEntry* table,
                                 size_t count);
// The same from the header's two parallel name arrays.
void PrepareSystemFunctionArrays(ApplicationState& state, const char* const* library_names,
                                 const char* const* function_names, size_t count);

}  // namespace quorvane
