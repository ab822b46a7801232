// The system's own library loader: LoadLibraryA, GetProcAddress, FreeLibrary.
#pragma once

#include "app/state/library_loader.h"

namespace quorvane {

class SystemLibraryLoader : public LibraryLoader {
 public:
  void* Load(const char* library_name) override;
  void* FindByName(void* module, const char* function_name) override;
  void* FindByOrdinal(void* module, uint16_t ordinal) override;
  void Free(void* module) override;
};

// The process's one system loader (never destroyed).
LibraryLoader& TheSystemLibraryLoader();

}  // namespace quorvane
