// Functions of system libraries that the program needs only after start-up (the button
// sounds, tooltips, opening a link), bound on their first use instead of being imported,
// so that those libraries cost nothing until then.
#pragma once

namespace quorvane {

// The export `function_name` of the system library `library_name`, loaded from the
// system directory (never from the program's own or the current one) and pinned for the
// life of the process: threads and windows it starts, such as the sound player's, may
// outlive any owner here. nullptr when the library or the export cannot be found.
void* FindLateBoundSystemFunction(const char* library_name, const char* function_name);

// The same, typed. Call it from a function-local static so that each export is looked
// up once.
template <typename Function>
Function LateBoundSystemFunction(const char* library_name, const char* function_name) {
  return reinterpret_cast<Function>(FindLateBoundSystemFunction(library_name, function_name));
}

}  // namespace quorvane
