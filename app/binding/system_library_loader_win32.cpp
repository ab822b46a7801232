#include <windows.h>

#include "app/binding/system_library_loader.h"
#include "text/gbk_text.h"

namespace quorvane {

// Library names and the places built from the program's folder are GBK texts: loaded
// through UTF-16, a folder named in Chinese is found on every system.
void* SystemLibraryLoader::Load(const char* library_name) {
  return ::LoadLibraryW(WideFromGbk(library_name).c_str());
}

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
