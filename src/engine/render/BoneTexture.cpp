/*
 * Gathers a frame's bone matrices in memory and sends them to the GPU in one go. `Begin` resets
 * the row count, `Add` fills the next row of the staging array and returns its number, and
 * `Upload` copies the filled rows. The array and the texture grow but never shrink.
 */
#include "engine/render/BoneTexture.h"

#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"

#include <algorithm>

namespace Engine {

BoneTexture::~BoneTexture() { GlContext::Release(m_Context, GlContext::Kind::Texture, m_Texture); }

int BoneTexture::Add(const std::vector<Matrix4>& bones) {
    size_t first = static_cast<size_t>(m_Used) * kBonesPerRow;
    if (m_Staging.size() < first + kBonesPerRow) m_Staging.resize(first + kBonesPerRow, Matrix4(1));
    // Bones past 64 are dropped. A shorter list leaves the rest of its row as it was, so a shader
    // must not read past an instance's own bones.
    size_t count = std::min(bones.size(), static_cast<size_t>(kBonesPerRow));
    std::copy_n(bones.begin(), count, m_Staging.begin() + static_cast<std::ptrdiff_t>(first));
    return m_Used++;
}

void BoneTexture::Upload(int unit) {
    if (m_Used == 0) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    // Storage from glTexStorage2D cannot be resized, so growing means a new texture: 65 rows get
    // room for 130.
    if (m_Used > m_Capacity) {
        GlContext::Release(m_Context, GlContext::Kind::Texture, m_Texture);
        m_Context = GlContext::Current();
        m_Capacity = std::max(64, m_Used * 2);
        glGenTextures(1, &m_Texture);
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA32F, kBonesPerRow * 4, m_Capacity);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    // A matrix is four columns, one texel each, in the order the maths type keeps them.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kBonesPerRow * 4, m_Used, GL_RGBA, GL_FLOAT, m_Staging.data());
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace Engine
