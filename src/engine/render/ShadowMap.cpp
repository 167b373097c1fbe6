/*
 * Keeps the sun's depth in two targets of equal size: `BeginStaticCasters` fills one under a key,
 * and `BeginCasters` copies it into the other, which `BindTexture` offers to shaders, before
 * moving casters are drawn on top. `Resize` has to come before `Aim`, because the texel size is
 * worked out from `m_Size`. Both Begin calls turn polygon offset on and leave it on until
 * `EndCasters`. `Release` drops the key together with the textures, so new targets cannot pass for
 * filled ones.
 */
#include "engine/render/ShadowMap.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

ShadowMap::~ShadowMap() { Release(); }

bool ShadowMap::Resize(int size) {
    // Clamping comes before the comparison, so a repeated request for 8192 matches the stored 4096
    // and returns early instead of rebuilding both targets.
    size = std::clamp(size, 64, 4096);
    if (size == m_Size && m_Framebuffer) return true;
    Release();
    m_Context = GlContext::Current();
    if (!MakeTarget(size, true, m_Framebuffer, m_Depth) ||
        !MakeTarget(size, false, m_StaticFramebuffer, m_StaticDepth)) {
        Log::Error("#Render# shadow map of {} is incomplete", size);
        Release();
        return false;
    }
    m_Size = size;
    return Gl::Check("creating the shadow map");
}

// The new names are written through the references even on failure, so that `Resize` can give them
// to `Release`. The target without comparison serves only as the source of a blit and needs no
// filtering.
bool ShadowMap::MakeTarget(int size, bool compare, unsigned& framebuffer, unsigned& depth) {
    glGenTextures(1, &depth);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, compare ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, compare ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (compare) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    // There is no colour attachment, so colour output and reading are switched off.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return status == GL_FRAMEBUFFER_COMPLETE;
}

void ShadowMap::Aim(const Camera& camera, const Vector3& sunDirection, float distance) {
    Vector3 sun = glm::normalize(sunDirection);
    float radius = distance * 0.6f;
    Vector3 center = camera.position + camera.Forward() * (distance * 0.5f);
    // A sun almost straight above or below would be parallel to the Y axis and leave the view
    // without a sideways direction, so Z serves as up.
    Vector3 up = std::abs(sun.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    Matrix4 view = glm::lookAtLH(Vector3(0), sun, up);
    // Moving the centre in whole texels keeps shadow edges from crawling as the camera moves.
    Vector3 lightSpace = Vector3(view * Vector4(center, 1));
    // A distance of 100 gives a radius of 60, and a map of 1024 then has texels of 120 / 1024,
    // about 0.117 units: x = 10 snaps to 85 texels, about 9.96.
    float texel = 2 * radius / static_cast<float>(std::max(m_Size, 1));
    lightSpace.x = std::floor(lightSpace.x / texel) * texel;
    lightSpace.y = std::floor(lightSpace.y / texel) * texel;
    // The near plane lies 80 units further back, so casters outside the covered part can still
    // throw shadows into it.
    float reach = radius + 80;
    Matrix4 projection = glm::orthoLH_NO(lightSpace.x - radius, lightSpace.x + radius, lightSpace.y - radius,
                                         lightSpace.y + radius, lightSpace.z - reach, lightSpace.z + radius);
    m_LightViewProjection = projection * view;
    // Takes clip coordinates from -1..1 to 0..1: -1 becomes -0.5 + 0.5 = 0, and 1 becomes 1.
    Matrix4 bias = glm::translate(Matrix4(1), Vector3(0.5f)) * glm::scale(Matrix4(1), Vector3(0.5f));
    m_Lookup = bias * m_LightViewProjection;
}

void ShadowMap::StartDrawing(unsigned framebuffer) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, m_Size, m_Size);
    // `glClear` obeys the depth mask, so writes must be on before the callers clear.
    glDepthMask(GL_TRUE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
}

void ShadowMap::BeginStaticCasters(uint64_t key) {
    StartDrawing(m_StaticFramebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    m_CacheKey = key;
}

void ShadowMap::BeginCasters(bool fromStatic) const {
    if (fromStatic) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_StaticFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Framebuffer);
        // A depth blit needs matching formats and nearest filtering. It runs before
        // `StartDrawing`, which binds the frame's target for both reading and drawing again.
        glBlitFramebuffer(0, 0, m_Size, m_Size, 0, 0, m_Size, m_Size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    StartDrawing(m_Framebuffer);
    if (!fromStatic) glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::EndCasters() const { glDisable(GL_POLYGON_OFFSET_FILL); }

void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Depth);
    glActiveTexture(GL_TEXTURE0);
}

void ShadowMap::Release() {
    GlContext::Release(m_Context, GlContext::Kind::Framebuffer, m_Framebuffer);
    GlContext::Release(m_Context, GlContext::Kind::Texture, m_Depth);
    GlContext::Release(m_Context, GlContext::Kind::Framebuffer, m_StaticFramebuffer);
    GlContext::Release(m_Context, GlContext::Kind::Texture, m_StaticDepth);
    m_Framebuffer = m_Depth = m_StaticFramebuffer = m_StaticDepth = 0;
    m_CacheKey = 0;
    m_Size = 0;
}

}  // namespace Engine
