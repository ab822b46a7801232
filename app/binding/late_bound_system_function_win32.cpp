#include "app/binding/late_bound_system_function.h"

#include <windows.h>

#include <string>

#include "text/gbk_text.h"

namespace quorvane {

void* FindLateBoundSystemFunction(const char* library_name, const char* function_name) {
  wchar_t directory[MAX_PATH];
  const UINT length = ::GetSystemDirectoryW(directory, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::wstring path = std::wstring(directory, length) + L"\\" + WideFromGbk(library_name);
  HMODULE module = ::LoadLibraryW(path.c_str());
  if (module == nullptr) return nullptr;
  // Pinning takes the load over: the module stays until the process ends, so this load
  // needs no owner that would free it.
  HMODULE pinned = nullptr;
  if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, path.c_str(), &pinned)) {
    ::FreeLibrary(module);
    return nullptr;
  }
  return reinterpret_cast<void*>(::GetProcAddress(module, function_name));
}

}  // namespace quorvane
