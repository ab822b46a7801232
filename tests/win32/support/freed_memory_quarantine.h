// For a test executable that links freed_memory_quarantine.cpp: the global operator delete
// fills each freed block with 0xDD and keeps it out of the heap, so code that writes into
// an object after it was deleted leaves a mark that a test can look for.
#pragma once

#include <cstddef>

namespace quorvane::test {

// The number of quarantined blocks whose 0xDD fill was changed since they were freed.
std::size_t FreedBlocksWrittenTo();

}  // namespace quorvane::test
