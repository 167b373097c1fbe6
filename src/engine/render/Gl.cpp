#include "engine/render/Gl.h"

#include "engine/core/Log.h"

namespace Engine {

bool Gl::Check(std::string_view where) {
    GLenum first = glGetError();
    if (first == GL_NO_ERROR) return true;
    // A lost context repeats its error forever; a bounded drain keeps this from hanging.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    Log::Error("#Render# GL error 0x{:04x} in {}", first, where);
    return false;
}

void Gl::ClearErrors() {
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

}  // namespace Engine
