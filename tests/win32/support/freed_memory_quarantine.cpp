// Replaces the global operator new and delete of the test executable it is linked into
// (never the product's): see freed_memory_quarantine.h.
//
// Blocks are cut from large committed regions by a bump pointer, each on pages of its own
// behind a 16-byte header. A page of a region is unused, live or freed; freed pages stay
// no-access for the rest of the run, so no later block can land where a deleted object was.
#include "tests/win32/support/freed_memory_quarantine.h"

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace quorvane::test {
namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kHeaderBytes = 16;  // keeps the block 16-byte aligned
constexpr std::size_t kRegionBytes = std::size_t{64} << 20;
constexpr std::size_t kRegionPages = kRegionBytes / kPage;
// At most this much address space (of the 2 GB a 32-bit process has) goes to the quarantine.
constexpr std::size_t kMaxRegions = 12;
// Larger blocks (big buffers, never components) come from the heap.
constexpr std::size_t kLargestWatched = std::size_t{1} << 20;
constexpr uint32_t kHeaderMark = 0x51465245;
constexpr DWORD kTrapFlag = 0x100;

enum : unsigned char { kUnused = 0, kLive = 1, kFreed = 2 };

struct Header {
  uint32_t mark;
  uint32_t pages;
  uint32_t size;
  uint32_t unused;
};
static_assert(sizeof(Header) == kHeaderBytes, "header size");

struct Region {
  unsigned char* base;
  std::size_t used_pages;
  bool has_freed;
  unsigned char page_state[kRegionPages];
};

Region g_regions[kMaxRegions];
std::size_t g_region_count = 0;
bool g_reserve_failed = false;
volatile LONG g_lock = 0;

// The fault being stepped over: one thread at a time.
struct Stepping {
  bool active = false;
  DWORD thread = 0;
  FreedBlockAccess access;
};
Stepping g_stepping;
std::size_t g_accesses = 0;
FreedBlockAccess g_last_access;

class LockScope {
 public:
  LockScope() {
    while (::InterlockedExchange(&g_lock, 1) != 0) ::Sleep(0);
  }
  ~LockScope() { ::InterlockedExchange(&g_lock, 0); }
  LockScope(const LockScope&) = delete;
  LockScope& operator=(const LockScope&) = delete;
};

std::size_t PagesFor(std::size_t size) { return (size + kHeaderBytes + kPage - 1) / kPage; }

Region* RegionOf(const void* address) {
  const auto* byte = static_cast<const unsigned char*>(address);
  for (std::size_t i = 0; i < g_region_count; ++i) {
    Region& region = g_regions[i];
    if (byte >= region.base && byte < region.base + kRegionBytes) return &region;
  }
  return nullptr;
}

bool IsFreedPage(const void* address) {
  Region* region = RegionOf(address);
  if (region == nullptr) return false;
  const std::size_t page = static_cast<std::size_t>(static_cast<const unsigned char*>(address) - region->base) / kPage;
  return page < region->used_pages && region->page_state[page] == kFreed;
}

bool AnyFreed() {
  for (std::size_t i = 0; i < g_region_count; ++i) {
    if (g_regions[i].has_freed) return true;
  }
  return false;
}

// Every page of every region in use becomes readable and writable (the live ones already are).
void OpenFreedPages() {
  for (std::size_t i = 0; i < g_region_count; ++i) {
    Region& region = g_regions[i];
    if (!region.has_freed) continue;
    DWORD old = 0;
    ::VirtualProtect(region.base, region.used_pages * kPage, PAGE_READWRITE, &old);
  }
}

// Every run of freed pages becomes no-access again.
void CloseFreedPages() {
  for (std::size_t i = 0; i < g_region_count; ++i) {
    Region& region = g_regions[i];
    if (!region.has_freed) continue;
    std::size_t page = 0;
    while (page < region.used_pages) {
      if (region.page_state[page] != kFreed) {
        ++page;
        continue;
      }
      std::size_t end = page;
      while (end < region.used_pages && region.page_state[end] == kFreed) ++end;
      DWORD old = 0;
      ::VirtualProtect(region.base + page * kPage, (end - page) * kPage, PAGE_NOACCESS, &old);
      page = end;
    }
  }
}

// A fault on a freed page is counted, and the faulting instruction runs once more with the
// freed pages open and the trap flag set; the trap after it closes them again.
LONG CALLBACK OnException(EXCEPTION_POINTERS* pointers) {
  const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
  CONTEXT& context = *pointers->ContextRecord;
  if (g_stepping.active && g_stepping.thread == ::GetCurrentThreadId()) {
    g_stepping.active = false;
    CloseFreedPages();
    context.EFlags &= ~kTrapFlag;
    if (record.ExceptionCode != EXCEPTION_SINGLE_STEP && record.ExceptionCode != EXCEPTION_BREAKPOINT) {
      return EXCEPTION_CONTINUE_SEARCH;  // it faulted again with the pages open: no access of ours
    }
    // Under qemu-user the step comes as a breakpoint with Eip put one byte back, as after an
    // int3; the record's address is where the next instruction starts.
    context.Eip = static_cast<DWORD>(reinterpret_cast<uintptr_t>(record.ExceptionAddress));
    ++g_accesses;
    g_last_access = g_stepping.access;
    return EXCEPTION_CONTINUE_EXECUTION;
  }
  FreedBlockAccess access;
  access.code = record.ExceptionAddress;
  if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2) {
    access.data = reinterpret_cast<const void*>(record.ExceptionInformation[1]);
    if (!IsFreedPage(access.data)) return EXCEPTION_CONTINUE_SEARCH;
  } else if (record.ExceptionCode == EXCEPTION_ILLEGAL_INSTRUCTION) {
    // qemu-user: a page fault arrives as this, without its address.
    if (!AnyFreed()) return EXCEPTION_CONTINUE_SEARCH;
  } else {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  g_stepping.active = true;
  g_stepping.thread = ::GetCurrentThreadId();
  g_stepping.access = access;
  OpenFreedPages();
  context.EFlags |= kTrapFlag;
  return EXCEPTION_CONTINUE_EXECUTION;
}

// Under the lock. False when no more address space can be had.
bool ReserveRegion() {
  if (g_reserve_failed || g_region_count == kMaxRegions) return false;
  // Committed whole: a page uses memory only once touched, and a block then costs no system call.
  void* base = ::VirtualAlloc(nullptr, kRegionBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (base == nullptr) {
    g_reserve_failed = true;
    return false;
  }
  if (g_region_count == 0) ::AddVectoredExceptionHandler(1, &OnException);
  Region& region = g_regions[g_region_count++];
  region.base = static_cast<unsigned char*>(base);
  region.used_pages = 0;
  region.has_freed = false;
  return true;
}

// Under the lock: the first region with `pages` left, reserving one more where none has.
Region* RegionWithRoom(std::size_t pages) {
  for (std::size_t i = 0; i < g_region_count; ++i) {
    if (kRegionPages - g_regions[i].used_pages >= pages) return &g_regions[i];
  }
  return ReserveRegion() ? &g_regions[g_region_count - 1] : nullptr;
}

void* TakePages(std::size_t size) {
  const std::size_t pages = PagesFor(size);
  LockScope lock;
  Region* region = RegionWithRoom(pages);
  if (region == nullptr) return nullptr;
  unsigned char* start = region->base + region->used_pages * kPage;
  std::memset(region->page_state + region->used_pages, kLive, pages);
  region->used_pages += pages;
  const Header header{kHeaderMark, static_cast<uint32_t>(pages), static_cast<uint32_t>(size), 0};
  std::memcpy(start, &header, sizeof(header));
  return start + kHeaderBytes;
}

void* Allocate(std::size_t size) {
  if (size == 0) size = 1;
  if (size <= kLargestWatched) {
    if (void* block = TakePages(size)) return block;
  }
  return std::malloc(size);
}

void Release(void* block) {
  if (block == nullptr) return;
  Region* region = RegionOf(block);
  if (region == nullptr) {
    std::free(block);
    return;
  }
  unsigned char* start = static_cast<unsigned char*>(block) - kHeaderBytes;
  Header header;
  // A second delete of the block faults here, outside the lock, and is counted.
  std::memcpy(&header, start, sizeof(header));
  LockScope lock;
  const std::size_t first = static_cast<std::size_t>(start - region->base) / kPage;
  if ((static_cast<std::size_t>(start - region->base) % kPage) != 0 || header.mark != kHeaderMark ||
      first + header.pages > region->used_pages || region->page_state[first] != kLive) {
    return;  // not a block of ours, or one already freed
  }
  std::memset(region->page_state + first, kFreed, header.pages);
  region->has_freed = true;
  DWORD old = 0;
  ::VirtualProtect(start, header.pages * kPage, PAGE_NOACCESS, &old);
}

}  // namespace

std::size_t FreedBlockAccessesSoFar() { return g_accesses; }

FreedBlockAccess LastFreedBlockAccess() { return g_last_access; }

bool QuarantineHasRoomFor(std::size_t blocks, std::size_t bytes) {
  if (bytes > kLargestWatched) return false;
  const std::size_t each = PagesFor(bytes);
  LockScope lock;
  std::size_t room = 0;
  for (std::size_t i = 0; i < g_region_count; ++i) room += (kRegionPages - g_regions[i].used_pages) / each;
  while (room < blocks) {
    if (!ReserveRegion()) return false;
    room += kRegionPages / each;
  }
  return true;
}

}  // namespace quorvane::test

void* operator new(std::size_t size) {
  void* block = quorvane::test::Allocate(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return quorvane::test::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return quorvane::test::Allocate(size); }

void operator delete(void* block) noexcept { quorvane::test::Release(block); }
void operator delete[](void* block) noexcept { quorvane::test::Release(block); }
void operator delete(void* block, std::size_t) noexcept { quorvane::test::Release(block); }
void operator delete[](void* block, std::size_t) noexcept { quorvane::test::Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { quorvane::test::Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { quorvane::test::Release(block); }
