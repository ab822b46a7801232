#include "tests/win32/app/recording_library_loader.h"

#include <windows.h>

#include "app/binding/system_library_loader.h"

namespace quorvane::test {

RecordingLibraryLoader::RecordingLibraryLoader(const char* log_path) : log_(std::fopen(log_path, "w")) {}

RecordingLibraryLoader::~RecordingLibraryLoader() {
  if (log_ != nullptr) std::fclose(log_);
}

void RecordingLibraryLoader::Note(const std::string& line) {
  if (log_ == nullptr) return;
  // Flushed line by line: the process may end through ExitProcess at any call.
  std::fprintf(log_, "%s\n", line.c_str());
  std::fflush(log_);
}

std::string RecordingLibraryLoader::NameOf(void* module) const {
  auto it = names_.find(module);
  return it != names_.end() ? it->second : "?";
}

void* RecordingLibraryLoader::Load(const char* library_name) {
  // The program's own loader, so that what it makes of a name or a place is what is seen.
  void* module = TheSystemLibraryLoader().Load(library_name);
  Note(std::string("load ") + library_name + (module != nullptr ? "" : " failed"));
  if (module != nullptr) names_[module] = library_name;
  return module;
}

void* RecordingLibraryLoader::FindByName(void* module, const char* function_name) {
  FARPROC address = ::GetProcAddress(static_cast<HMODULE>(module), function_name);
  Note("find " + NameOf(module) + " " + function_name + (address != nullptr ? "" : " none"));
  return reinterpret_cast<void*>(address);
}

void* RecordingLibraryLoader::FindByOrdinal(void* module, uint16_t ordinal) {
  FARPROC address = ::GetProcAddress(static_cast<HMODULE>(module), MAKEINTRESOURCEA(ordinal));
  Note("find " + NameOf(module) + " #" + std::to_string(ordinal) + (address != nullptr ? "" : " none"));
  return reinterpret_cast<void*>(address);
}

void RecordingLibraryLoader::Free(void* module) {
  Note("free " + NameOf(module));
  ::FreeLibrary(static_cast<HMODULE>(module));
}

}  // namespace quorvane::test
