#pragma once
#include <cstdint>

namespace Engine {

/// Counts the changes to the textures pictures are drawn from: every upload. A frame's signature holds the
/// count, so the same draw list over a texture that changed draws again.
class GpuContent {
public:
    static void Changed();
    static uint64_t changes();

    /// While a renderer draws: what it uploads then (a target of a new size) follows from what the frame
    /// signed, and is not counted, or every frame that makes one would differ from the last.
    class Drawing {
    public:
        Drawing();
        ~Drawing();
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;
    };
};

}  // namespace Engine
