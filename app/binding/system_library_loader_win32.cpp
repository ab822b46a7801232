#include <windows.h>

#include "app/binding/system_library_loader.h"

namespace quorvane {

void* SystemLibraryLoader::Load(const char* library_name) { return ::LoadLibraryA(library_name); }

void* SystemLibraryLoader::FindByName(void* module, const char* function_name) {
  return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(module), function_name));
}

void* SystemLibraryLoader::FindByOrdinal(void* module, uint16_t ordinal) {
  return reinterpret_cast<void*>(
      ::GetProcAddress(static_cast<HMODULE>(module), MAKEINTRESOURCEA(ordinal)));
}

void SystemLibraryLoader::Free(void* module) { ::FreeLibrary(static_cast<HMODULE>(module)); }

LibraryLoader& TheSystemLibraryLoader() {
  static SystemLibraryLoader* const loader = new SystemLibraryLoader;
  return *loader;
}

}  // namespace quorvane
