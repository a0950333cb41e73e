#include "core/util/heap_memory.h"

#include <algorithm>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pylo {

namespace {

constexpr int ownMappingFrom = 256 * 1024;

}  // namespace

void setUpHeap() {
#if defined(__GLIBC__)
  // One arena per core: the scan's readers allocate a lot, and fewer arenas make them wait for
  // each other; glibc's default of eight per core only keeps more freed memory.
  mallopt(M_ARENA_MAX, int(std::max(2u, std::thread::hardware_concurrency())));
  // A fixed threshold: glibc otherwise raises it after the first large block is freed, and
  // later large blocks then stay in the heap after they are freed.
  mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
#endif
}

void releaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace pylo
