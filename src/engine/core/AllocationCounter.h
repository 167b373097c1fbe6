#pragma once
#include <cstdint>

namespace Engine {

/// Counts heap allocations between `Start` and `Stop` on any thread. Sanitizer builds bring their own allocator;
/// there it counts nothing and `counting()` is false.
class AllocationCounter {
public:
    static bool counting();
    static void Start();
    static int64_t Stop();
};

}  // namespace Engine
