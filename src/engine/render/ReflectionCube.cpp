#include "engine/render/ReflectionCube.h"

#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/GpuContent.h"

namespace Engine {

ReflectionCube::~ReflectionCube() { GlContext::Release(m_Context, GlContext::Kind::Texture, m_Handle); }

bool ReflectionCube::SetStrip(int width, int height, std::vector<uint8_t> rgba) {
    if (height <= 0 || width != height * 6 || rgba.size() != static_cast<size_t>(width) * height * 4) return false;
    m_Face = height;
    m_Rgba = std::move(rgba);
    return true;
}

unsigned ReflectionCube::Uploaded() {
    // A name means nothing in another context, where it may be some other texture: a cube kept from a window
    // that has gone (the place's light outlives it) is made again for the one drawing now.
    if (m_Handle && m_Context != GlContext::Current()) {
        GlContext::Release(m_Context, GlContext::Kind::Texture, m_Handle);
        m_Handle = 0;
    }
    if (m_Handle || m_Face == 0) return m_Handle;
    m_Context = GlContext::Current();
    glGenTextures(1, &m_Handle);
    GpuContent::Changed();
    glBindTexture(GL_TEXTURE_CUBE_MAP, m_Handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, m_Face * 6);
    for (int face = 0; face < 6; ++face) {
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, face * m_Face);
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), 0, GL_RGBA8, m_Face, m_Face, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, m_Rgba.data());
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    Gl::Check("uploading a reflection cube");
    return m_Handle;
}

}  // namespace Engine
