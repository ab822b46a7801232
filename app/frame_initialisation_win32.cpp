/*
 * Fills the application state at start-up with the heap, the program's own location, the library
 * loader and unbound system-function arrays. BindSystemFunction later uses the recorded
 * directories and the loader, so this belongs before the first system-function call.
 */
#include <windows.h>

#include "app/application_state.h"
#include "app/frame_initialisation.h"
#include "app/memory_services.h"
#include "app/module_path.h"
#include "app/process_heap.h"
#include "app/system_library_loader.h"

namespace quorvane {

void InitialiseFrame(const FrameStartup& startup) {
  ApplicationState& state = Application();
  state.heap = ProcessHeapHandle();

  char buffer[MAX_PATH] = {};
  const DWORD length = ::GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  // A length of 0 means failure and MAX_PATH a truncated path; both become an empty view rather
  // than a wrong directory.
  const ModulePath path = SplitModulePath(std::string_view(buffer, length < MAX_PATH ? length : 0));
  state.executable_directory = path.directory;
  state.executable_file_name = path.file_name;
  // The trailing separator lets LoadNamedLibrary append a file name directly; an empty directory
  // stays empty instead of becoming a root path.
  state.module_directory = path.directory.empty() ? std::string() : path.directory + "\\";
  ::SetCurrentDirectoryA(state.executable_directory.c_str());

  RegisterConstantRegion(startup.constant_data, startup.constant_data_size);
  state.library_loader = startup.library_loader != nullptr ? startup.library_loader : &TheSystemLibraryLoader();
  PrepareSystemFunctionArrays(state, startup.system_functions, startup.system_function_count);
}

}  // namespace quorvane
