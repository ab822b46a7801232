// How the binder reaches system libraries. The product uses the system's own
// LoadLibraryA / GetProcAddress / FreeLibrary; a test can put a recorder in between
// that still calls the real functions.
#pragma once

#include <cstdint>

namespace quorvane {

class LibraryLoader {
 public:
  virtual ~LibraryLoader() = default;
  // The loaded module, or nullptr when the library cannot be loaded.
  virtual void* Load(const char* library_name) = 0;
  // The export's address, or nullptr when the module has no export of that name.
  virtual void* FindByName(void* module, const char* function_name) = 0;
  // The export's address, or nullptr when the module has no export with that ordinal.
  virtual void* FindByOrdinal(void* module, uint16_t ordinal) = 0;
  // Releases one load of `module`.
  virtual void Free(void* module) = 0;
};

// Owns one load of a module: released through its loader when the owner goes.
class LoadedModule {
 public:
  LoadedModule() = default;
  LoadedModule(LibraryLoader* loader, void* module) : loader_(loader), module_(module) {}
  ~LoadedModule() { reset(); }

  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;
  LoadedModule(LoadedModule&& other) noexcept : loader_(other.loader_), module_(other.module_) {
    other.module_ = nullptr;
  }
  LoadedModule& operator=(LoadedModule&& other) noexcept {
    if (this != &other) {
      reset();
      loader_ = other.loader_;
      module_ = other.module_;
      other.module_ = nullptr;
    }
    return *this;
  }

  void* get() const { return module_; }
  explicit operator bool() const { return module_ != nullptr; }

  // Frees the module (if any) once.
  void reset() {
    void* module = module_;
    module_ = nullptr;
    if (module != nullptr && loader_ != nullptr) loader_->Free(module);
  }

 private:
  LibraryLoader* loader_ = nullptr;
  void* module_ = nullptr;
};

}  // namespace quorvane
