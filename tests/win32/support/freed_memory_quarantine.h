// For a test executable that links freed_memory_quarantine.cpp: the global operator new gives
// every block pages of its own, and operator delete makes those pages no-access and never
// hands them out again. Any read or write of a deleted object then faults; a vectored
// exception handler counts the fault, lets the one faulting instruction run with the freed
// pages open (so the run goes on as it would have without the quarantine) and closes them
// again. A test looks at the count before and after what it drives.
//
// Under qemu-user, Wine reports such a fault as an illegal instruction without its address,
// and the step after it as a breakpoint; the handler treats both, and an instruction that
// faults again with every freed page open was no access of freed memory and goes on to the
// program's own handling.
#pragma once

#include <cstddef>

namespace quorvane::test {

// One access of a freed block: where the code was, and the address it touched (null where
// the system did not say, as under qemu-user).
struct FreedBlockAccess {
  const void* code = nullptr;
  const void* data = nullptr;
};

// How many accesses of freed blocks have faulted since the executable started.
std::size_t FreedBlockAccessesSoFar();

// The latest of them; both fields null while there was none.
FreedBlockAccess LastFreedBlockAccess();

// Whether `blocks` more blocks of `bytes` each can still get pages of their own (the
// quarantine reserves address space ahead to say yes where it can). Blocks beyond its room,
// and very large ones, come from the heap as usual and are not watched.
bool QuarantineHasRoomFor(std::size_t blocks, std::size_t bytes);

}  // namespace quorvane::test
