/*
 * Derives the header's two name arrays from the system-function table and fills in the program's
 * fixed values. One helper serves both arrays.
 */
#include "app/state/program_header.h"

#include <array>
#include <cstddef>

#include "app/state/system_function_table.h"

namespace quorvane {
namespace {

using NameArray = std::array<const char*, kSystemFunctionCount>;

// The pointer to member selects which name is copied, so entry i of either result comes from table
// entry i.
NameArray NamesOf(const char* SystemFunctionEntry::*field) {
  NameArray out{};
  for (size_t i = 0; i < kSystemFunctionCount; ++i) out[i] = kSystemFunctionTable[i].*field;
  return out;
}

}  // namespace

const char* const* ProgramSystemLibraryNames() {
  // The array is static because the header keeps only a pointer to its data; a local one would be
  // gone on return.
  static const NameArray names = NamesOf(&SystemFunctionEntry::library_name);
  return names.data();
}

const char* const* ProgramSystemFunctionNames() {
  static const NameArray names = NamesOf(&SystemFunctionEntry::function_name);
  return names.data();
}

ProgramHeader BaseProgramHeader() {
  ProgramHeader header;
  header.show_mode = kProgramShowMode;
  header.second_kind = kProgramSecondKind;
  header.build = kProgramBuild;
  header.system_function_count = static_cast<uint32_t>(kSystemFunctionCount);
  header.library_names = ProgramSystemLibraryNames();
  header.function_names = ProgramSystemFunctionNames();
  return header;
}

}  // namespace quorvane
