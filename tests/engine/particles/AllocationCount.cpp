#include "AllocationCount.h"

#include <atomic>
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KELVO_OWN_ALLOCATOR 1
#endif
#endif

namespace {
constinit std::atomic<bool> g_Counting{false};
constinit std::atomic<int64_t> g_Count{0};
}  // namespace

#ifndef KELVO_OWN_ALLOCATOR
// Every allocation, from operator new or from C, ends in malloc: counting here sees them all. The C library's
// own entry does the work, so free, calloc and realloc stay the library's and agree with it.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* malloc(size_t size) {
    if (g_Counting.load(std::memory_order_relaxed)) g_Count.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
#endif

namespace Engine::Testing {

bool AllocationCount::available() {
#ifdef KELVO_OWN_ALLOCATOR
    return false;
#else
    return true;
#endif
}

void AllocationCount::Start() {
    g_Count = 0;
    g_Counting = true;
}

int64_t AllocationCount::Stop() {
    g_Counting = false;
    return g_Count.load();
}

}  // namespace Engine::Testing
