// Replaces the global operator delete of the test executable it is linked into (never the
// product's): see freed_memory_quarantine.h. Only one thread frees here, as in the frame.
#include "tests/win32/support/freed_memory_quarantine.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace quorvane::test {
namespace {

constexpr unsigned char kFreedFill = 0xDD;
// Beyond this many blocks, freed memory goes back to the heap as usual.
constexpr std::size_t kQuarantineSlots = 1 << 16;

struct FreedBlock {
  unsigned char* start;
  std::size_t size;
};

FreedBlock g_quarantine[kQuarantineSlots];
std::size_t g_quarantined = 0;

}  // namespace

std::size_t FreedBlocksWrittenTo() {
  std::size_t written = 0;
  for (std::size_t i = 0; i < g_quarantined; ++i) {
    const FreedBlock& block = g_quarantine[i];
    for (std::size_t b = 0; b < block.size; ++b) {
      if (block.start[b] != kFreedFill) {
        ++written;
        break;
      }
    }
  }
  return written;
}

}  // namespace quorvane::test

void operator delete(void* block) noexcept {
  using namespace quorvane::test;
  if (block == nullptr) return;
  const std::size_t size = _msize(block);
  std::memset(block, kFreedFill, size);
  if (g_quarantined < kQuarantineSlots) {
    g_quarantine[g_quarantined++] = FreedBlock{static_cast<unsigned char*>(block), size};
  } else {
    std::free(block);
  }
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
void operator delete[](void* block) noexcept { operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }
