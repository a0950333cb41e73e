#include "core/util/heap_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pylo {

namespace {

constexpr int arenas = 4;
constexpr int ownMappingFrom = 256 * 1024;

}  // namespace

void setUpHeap() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, arenas);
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
