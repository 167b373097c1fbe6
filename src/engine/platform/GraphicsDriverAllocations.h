#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define KELVO_LEAK_CHECKED 1
#endif
#endif

namespace Engine {

/// Marks a stretch of calls into the GL driver whose allocations the driver keeps for the life of the process.
/// It unloads itself before the leak checker looks, so they show as leaks from an unknown module; they are
/// not ours to free. Does nothing outside sanitizer builds.
class GraphicsDriverAllocations {
public:
#ifdef KELVO_LEAK_CHECKED
    GraphicsDriverAllocations() { __lsan_disable(); }
    ~GraphicsDriverAllocations() { __lsan_enable(); }
#else
    // User-provided, so that a guard on the stack is not taken for an unused variable.
    GraphicsDriverAllocations() {}
#endif
    GraphicsDriverAllocations(const GraphicsDriverAllocations&) = delete;
    GraphicsDriverAllocations& operator=(const GraphicsDriverAllocations&) = delete;
};

}  // namespace Engine
