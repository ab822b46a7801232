// The three runtime libraries of the program and their component types, in library-
// number order: 1 the core library (window, edit box, picture box, list box, hyperlink,
// timer), 2 the label library (transparent label), 3 the button library (image button).
#pragma once

#include <cstdint>

#include "app/state/library_descriptor.h"

namespace quorvane {

constexpr uint32_t kRuntimeLibraryCount = 3;

// The array of header word 9.
const LibraryDescriptor* const* RuntimeLibraries();

}  // namespace quorvane
