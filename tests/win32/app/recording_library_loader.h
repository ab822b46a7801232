// A library loader for the probe: loads through the program's own system loader, finds and
// frees through GetProcAddress / FreeLibrary, and writes each call, with its outcome, as one
// line to a log file (names as the program keeps them: GBK).
#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "app/state/library_loader.h"

namespace quorvane::test {

class RecordingLibraryLoader : public LibraryLoader {
 public:
  // Appends to `log_path`; records nothing when the file cannot be opened.
  explicit RecordingLibraryLoader(const char* log_path);
  ~RecordingLibraryLoader() override;

  void* Load(const char* library_name) override;
  void* FindByName(void* module, const char* function_name) override;
  void* FindByOrdinal(void* module, uint16_t ordinal) override;
  void Free(void* module) override;

  // Writes a line of the probe's own.
  void Note(const std::string& line);

 private:
  std::string NameOf(void* module) const;

  std::FILE* log_ = nullptr;
  std::map<void*, std::string> names_;
};

}  // namespace quorvane::test
