/*
 * Reads glibc's allocator counters and trims its free memory; with another C library the figures
 * stay zero and the trim does nothing.
 */
#include "engine/platform/Heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

HeapFigures Heap::Read() {
    HeapFigures figures;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 info = mallinfo2();
    // Blocks mapped on their own are counted in hblkhd, outside the arena, so both sums add it.
    figures.inUse = static_cast<int64_t>(info.uordblks + info.hblkhd);
    figures.held = static_cast<int64_t>(info.arena + info.hblkhd);
#endif
    return figures;
}

void Heap::GiveBackFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace Engine
