/*
 * Deletes GL objects while the context that made them is current. `Release` deletes at once or
 * puts the name in a shared list, `Collect` later deletes the entries of the current context, and
 * `Closing` drops a context's entries without calling GL. The list has no lock, so these calls
 * must stay on one thread.
 */
#include "engine/render/GlContext.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/render/Gl.h"

namespace Engine {

namespace {

struct Waiting {
    GlContext::Id owner;
    GlContext::Kind kind;
    unsigned name;
};

std::vector<Waiting>& Pending() {
    // Never destroyed: meshes held by other statics are let go at exit, after function statics have gone.
    static auto* pending = new std::vector<Waiting>;
    return *pending;
}

void Delete(GlContext::Kind kind, unsigned name) {
    switch (kind) {
        case GlContext::Kind::Buffer:
            glDeleteBuffers(1, &name);
            break;
        case GlContext::Kind::VertexArray:
            glDeleteVertexArrays(1, &name);
            break;
        case GlContext::Kind::Texture:
            glDeleteTextures(1, &name);
            break;
        case GlContext::Kind::Framebuffer:
            glDeleteFramebuffers(1, &name);
            break;
        case GlContext::Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &name);
            break;
        case GlContext::Kind::Program:
            glDeleteProgram(name);
            break;
    }
}

}  // namespace

GlContext::Id GlContext::Current() { return SDL_GL_GetCurrentContext(); }

void GlContext::Release(Id owner, Kind kind, unsigned name) {
    // Without an owner there is no context to wait for, so nothing is queued.
    if (name == 0 || !owner) return;
    if (owner == Current())
        Delete(kind, name);
    else
        Pending().push_back({owner, kind, name});
}

void GlContext::Collect() {
    Id current = Current();
    // With no context current a GL delete has nowhere to go, so the list is left for a later call.
    if (!current || Pending().empty()) return;
    // Entries of other contexts stay queued, in their order.
    std::erase_if(Pending(), [current](const Waiting& waiting) {
        if (waiting.owner != current) return false;
        Delete(waiting.kind, waiting.name);
        return true;
    });
}

void GlContext::Closing(Id context) {
    std::erase_if(Pending(), [context](const Waiting& waiting) { return waiting.owner == context; });
}

int GlContext::waiting() { return static_cast<int>(Pending().size()); }

}  // namespace Engine
