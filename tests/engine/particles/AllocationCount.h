#pragma once
#include <cstdint>

namespace Engine::Testing {

/// Counts heap allocations made between `Start` and `Stop`. Unavailable (`counting()` false) under the
/// sanitizers, which bring their own allocator.
class AllocationCount {
public:
    static bool available();
    static void Start();
    static int64_t Stop();
};

}  // namespace Engine::Testing
