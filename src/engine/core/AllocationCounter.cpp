/*
 * Stands in for the C library's allocation functions, handing each call to glibc's `__libc_` entry
 * points and adding one to a shared counter while a flag is up. `Start` and `Stop` raise and lower
 * that flag. Under the address or thread sanitizer the replacements are left out, so the count
 * stays 0.
 */
#include "engine/core/AllocationCounter.h"

#include <atomic>
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KELVO_SANITIZED_ALLOCATOR 1
#endif
#endif

namespace {
// Set up at compile time, since `malloc` can run before any constructor. The hooks must not
// allocate, or they would call themselves.
std::atomic<bool> g_CountingAllocations{false};
std::atomic<int64_t> g_AllocationCount{0};
}  // namespace

#ifndef KELVO_SANITIZED_ALLOCATOR
// Every allocation of the process passes here, operator new's included; the library's own allocator does the work.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void __libc_free(void* memory);

void* malloc(size_t size) noexcept {
    if (g_CountingAllocations.load(std::memory_order_relaxed))
        g_AllocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) noexcept {
    if (g_CountingAllocations.load(std::memory_order_relaxed))
        g_AllocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* memory, size_t size) noexcept {
    // Counts one per call, even if the block grows in place.
    if (g_CountingAllocations.load(std::memory_order_relaxed))
        g_AllocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(memory, size);
}
void free(void* memory) noexcept { __libc_free(memory); }
}
#endif

namespace Engine {

bool AllocationCounter::counting() {
#ifdef KELVO_SANITIZED_ALLOCATOR
    return false;
#else
    return true;
#endif
}

void AllocationCounter::Start() {
    // Zeroed before the flag goes up, so no allocation counted in this run is wiped.
    g_AllocationCount = 0;
    g_CountingAllocations = true;
}

int64_t AllocationCounter::Stop() {
    g_CountingAllocations = false;
    return g_AllocationCount.load();
}

}  // namespace Engine
