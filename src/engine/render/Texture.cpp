/*
 * Owns the GL storage behind pictures and off-screen targets. A `Texture` either has a name of its
 * own, filled by `SetPixels` or `CopyFramebuffer`, or passes the questions for its handle and size
 * on to the `RenderTexture` it views. Its own name is made at the first upload and kept for later
 * ones, whereas `RenderTexture::Resize` releases its storage and makes new names. Both classes
 * remember the context that was current at creation and give it back when they release.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/GpuContent.h"

namespace Engine {

Texture::~Texture() { GlContext::Release(m_Context, GlContext::Kind::Texture, m_Handle); }

Ref<Texture> Texture::ViewOf(Ref<RenderTexture> target) {
    auto view = New<Texture>();
    view->m_View = std::move(target);
    return view;
}

// A view asks its target on each call, so callers should fetch the handle anew after the target is
// resized.
unsigned Texture::Handle() const { return m_View ? m_View->ColorTexture() : m_Handle; }

Vector2Int Texture::Size() const { return m_View ? m_View->Size() : m_Size; }

bool Texture::SetPixels(int width, int height, const std::vector<uint8_t>& rgba, TextureWrap wrap, bool mipmaps) {
    // Widening to `size_t` before multiplying keeps large sizes from overflowing `int`. A 4x2
    // picture needs exactly 32 bytes; a mismatch returns before GL is touched, and the earlier
    // picture stays.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("#Render# texture pixels do not match {}x{}", width, height);
        return false;
    }
    if (!m_Handle) {
        m_Context = GlContext::Current();
        glGenTextures(1, &m_Handle);
    }
    GpuContent::Changed();
    glBindTexture(GL_TEXTURE_2D, m_Handle);
    // The rows are tightly packed, so no padding may be assumed between them, whatever alignment
    // was set before.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    // A mipmap filter on a texture without its mipmaps would make it incomplete, so the filter
    // follows `mipmaps`.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_Size = {width, height};
    return Gl::Check("uploading a texture");
}

// Blits through a temporary framebuffer that has this texture as its colour. Alpha is dropped by
// the RGB8 storage.
bool Texture::CopyFramebuffer(unsigned framebuffer, Vector2Int size) {
    size = glm::max(size, Vector2Int(1));
    if (!m_Handle) {
        m_Context = GlContext::Current();
        glGenTextures(1, &m_Handle);
    }
    GpuContent::Changed();
    glBindTexture(GL_TEXTURE_2D, m_Handle);
    // The null pointer only reserves storage; the blit below fills it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, size.x, size.y, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLint drawn = 0;
    // The draw binding is saved because the temporary framebuffer takes its place. On return both
    // the draw and the read binding point to the saved one.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    GLuint copy = 0;
    glGenFramebuffers(1, &copy);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Handle, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // The framebuffer's first row is its bottom one; the blit turns it over.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawn));
    glDeleteFramebuffers(1, &copy);
    m_Size = size;
    return Gl::Check("copying a framebuffer into a texture");
}

RenderTexture::~RenderTexture() { Release(); }

bool RenderTexture::Resize(Vector2Int size, bool withDepth) {
    size = glm::max(size, Vector2Int(1));
    // Gaining or losing the depth texture also counts as a change, so the same size with another
    // `withDepth` rebuilds the target.
    if (size == m_Size && m_Framebuffer && (m_Depth != 0) == withDepth) return true;
    Release();
    GpuContent::Changed();
    m_Size = size;
    m_Context = GlContext::Current();
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glGenTextures(1, &m_Color);
    glBindTexture(GL_TEXTURE_2D, m_Color);
    // Storage from `glTexStorage2D` cannot change size, which is why `Release` comes first and new
    // names are generated.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Color, 0);
    if (withDepth) {
        glGenTextures(1, &m_Depth);
        glBindTexture(GL_TEXTURE_2D, m_Depth);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size.x, size.y);
        // GLES does not filter depth textures that are read without comparison, so a linear filter
        // would make this one incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Depth, 0);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Callers are left with framebuffer 0 bound, not the one they had, and must call `Bind` before
    // drawing here.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("#Render# render texture {}x{} is incomplete (0x{:04x})", size.x, size.y, status);
        // Releasing also resets the size and names, so the next `Resize` tries again rather than
        // returning early with a broken target.
        Release();
        return false;
    }
    return Gl::Check("creating a render texture");
}

// The viewport is left as it was; the caller sets it to `Size`.
void RenderTexture::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer); }

void RenderTexture::Release() {
    GlContext::Release(m_Context, GlContext::Kind::Framebuffer, m_Framebuffer);
    GlContext::Release(m_Context, GlContext::Kind::Texture, m_Color);
    GlContext::Release(m_Context, GlContext::Kind::Texture, m_Depth);
    m_Framebuffer = m_Color = m_Depth = 0;
    m_Size = {0, 0};
}

}  // namespace Engine
