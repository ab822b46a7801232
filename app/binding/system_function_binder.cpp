/*
 * Turns a system-function index into a callable address and remembers it. BindSystemFunction
 * answers from the arrays in the application state when it can; otherwise it picks one of two
 * searches by whether the entry names a library, and both resolve the export through FindExport.
 * During the search a LoadedModule owns the library, and it is moved into the state only when the
 * export was found.
 */
#include "app/binding/system_function_binder.h"

#include <string>

#include "app/errors/runtime_error.h"
#include "app/errors/runtime_error_text.h"

namespace quorvane {
namespace {

void* FindExport(LibraryLoader& loader, void* module, const char* function_name) {
  if (const std::optional<uint16_t> ordinal = ParseExportOrdinal(function_name)) {
    return loader.FindByOrdinal(module, *ordinal);
  }
  return loader.FindByName(module, function_name);
}

// Each library of the default list in order; a library without the function is freed
// at once, the one that has it stays loaded for the index.
void* BindFromDefaultLibraries(LibraryLoader& loader, const char* function_name, LoadedModule& kept) {
  for (const char* library : kDefaultLibraryList) {
    LoadedModule module(&loader, loader.Load(library));
    if (!module) continue;
    if (void* address = FindExport(loader, module.get(), function_name)) {
      kept = std::move(module);
      return address;
    }
  }
  return nullptr;
}

LoadedModule LoadNamedLibrary(const ApplicationState& state, LibraryLoader& loader,
                              const std::string& name) {
  // A name with a colon, such as a full drive path, is tried only as given. Other names are tried
  // in up to three places first and as given last. The prefix and module_directory are joined
  // without a separator, so they must bring their own; an unset prefix leaves its place empty and
  // is skipped.
  if (name.find(':') == std::string::npos) {
    std::string places[3];
    if (!state.library_search_prefix.empty()) places[0] = state.library_search_prefix + name;
    places[1] = state.executable_directory + "\\" + name;
    places[2] = state.module_directory + name;
    for (const std::string& place : places) {
      if (place.empty()) continue;
      if (void* module = loader.Load(place.c_str())) return LoadedModule(&loader, module);
    }
  }
  return LoadedModule(&loader, loader.Load(name.c_str()));
}

}  // namespace

std::optional<uint16_t> ParseExportOrdinal(const char* function_name) {
  if (function_name == nullptr || function_name[0] != '#') return std::nullopt;
  uint32_t ordinal = 0;
  for (const char* p = function_name + 1; *p >= '0' && *p <= '9'; ++p) {
    // Reducing at each digit gives the same remainder as reducing once at the end and keeps the
    // value from overflowing: "#65537" runs through 6, 65, 655 and 6553, then 65537 % 65536 = 1.
    ordinal = (ordinal * 10 + static_cast<uint32_t>(*p - '0')) % 65536;
  }
  return static_cast<uint16_t>(ordinal);
}

void* BindSystemFunction(ApplicationState& state, uint32_t index) {
  SystemFunctionArrays& arrays = state.system_functions;
  if (index >= arrays.count()) ReportRuntimeError(1);
  if (void* bound = arrays.bound_addresses[index]) return bound;

  const char* library_name = arrays.library_names[index];
  const char* function_name = arrays.function_names[index];
  if (state.library_loader == nullptr) {
    // No loader before the frame is initialised: nothing can be found.
    ReportError(FormatFunctionNotFoundMessage(library_name, function_name).c_str(), 0);
  }
  LibraryLoader& loader = *state.library_loader;
  LoadedModule module;
  void* address = nullptr;
  if (library_name[0] == '\0') {
    address = BindFromDefaultLibraries(loader, function_name, module);
  } else {
    module = LoadNamedLibrary(state, loader, library_name);
    if (module) address = FindExport(loader, module.get(), function_name);
  }
  if (address == nullptr) {
    module.reset();  // the library that lacks the function is released before the box
    ReportError(FormatFunctionNotFoundMessage(library_name, function_name).c_str(), 0);
  }
  // The handle is kept beside the address because freeing the library would leave the cached
  // address dangling.
  arrays.bound_addresses[index] = address;
  arrays.module_handles[index] = std::move(module);
  return address;
}

}  // namespace quorvane
