#include "app/binding/late_bound_system_function.h"

#include <windows.h>

#include <string>

namespace quorvane {

void* FindLateBoundSystemFunction(const char* library_name, const char* function_name) {
  char directory[MAX_PATH];
  const UINT length = ::GetSystemDirectoryA(directory, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::string path = std::string(directory, length) + "\\" + library_name;
  HMODULE module = ::LoadLibraryA(path.c_str());
  if (module == nullptr) return nullptr;
  // Pinning takes the load over: the module stays until the process ends, so this load
  // needs no owner that would free it.
  HMODULE pinned = nullptr;
  if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN, path.c_str(), &pinned)) {
    ::FreeLibrary(module);
    return nullptr;
  }
  return reinterpret_cast<void*>(::GetProcAddress(module, function_name));
}

}  // namespace quorvane
