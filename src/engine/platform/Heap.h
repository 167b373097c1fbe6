#pragma once
#include <cstdint>

namespace Engine {

/// What the C heap holds: the bytes handed out, and those it keeps from the system. The gap is freed memory
/// that still counts as resident. Sanitizer builds bring their own allocator, which these figures do not see.
struct HeapFigures {
    int64_t inUse = 0;
    int64_t held = 0;
};

class Heap {
public:
    static HeapFigures Read();
    /// Hands the heap's free pages back to the system. A long fight frees far more than the menus need again,
    /// and the allocator would otherwise keep all of it resident for the rest of the run.
    static void GiveBackFreePages();
};

}  // namespace Engine
