/*
 * Turns the system-function table into two parallel name arrays and puts them, with the program's
 * own start values, into a header. Each array is filled once, on first request, and lives in
 * static storage, so the pointers in a returned header stay valid after the header is copied.
 */
#include "app/program_header.h"

#include <array>
#include <cstddef>

#include "app/system_function_table.h"

namespace quorvane {
namespace {

const std::array<const char*, kSystemFunctionCount>& LibraryNames() {
  static const auto names = [] {
    std::array<const char*, kSystemFunctionCount> out{};
    for (size_t i = 0; i < kSystemFunctionCount; ++i) out[i] = kSystemFunctionTable[i].library_name;
    return out;
  }();
  return names;
}

const std::array<const char*, kSystemFunctionCount>& FunctionNames() {
  static const auto names = [] {
    std::array<const char*, kSystemFunctionCount> out{};
    for (size_t i = 0; i < kSystemFunctionCount; ++i) out[i] = kSystemFunctionTable[i].function_name;
    return out;
  }();
  return names;
}

}  // namespace

const char* const* ProgramSystemLibraryNames() { return LibraryNames().data(); }
const char* const* ProgramSystemFunctionNames() { return FunctionNames().data(); }

// The members not assigned here keep their defaults of 0 or nullptr. The count and both arrays
// come from the same table, so an index below the count is valid in either array.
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
