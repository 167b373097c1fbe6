#pragma once
#include <cstdint>

namespace Engine {

/// Which GL context made an object, and the freeing of objects in their own context. A GL name means nothing
/// in another context (contexts here share nothing), so an object let go while another context is current
/// waits until its own is current again, and is forgotten when its context closes with everything in it.
/// Main loop only.
class GlContext {
public:
    using Id = void*;
    enum class Kind : uint8_t { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    /// The current context, none when there is none.
    static Id Current();
    /// Deletes a GL object of `owner`'s: now when it is current, else at its next `Collect`. Name 0 is ignored.
    static void Release(Id owner, Kind kind, unsigned name);
    /// Deletes what was let go of the current context while another was current; called when a context is
    /// made current.
    static void Collect();
    /// A context is about to be destroyed, and its objects with it: what waited for it is forgotten, so that
    /// a later context that happens to get the same id never deletes names it did not make.
    static void Closing(Id context);
    /// How many objects wait for their context, for tests.
    static int waiting();
};

}  // namespace Engine
