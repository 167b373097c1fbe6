#pragma once
#include "engine/core/Math.h"

#include <cstdint>

namespace Engine {

class Camera;
struct LightingSet;

/// The sun's one shadow map: a depth texture looked at from the sun, covering the part of the view that is
/// within the shadow distance of the main camera. The unmoving scenery's depth is kept in a second texture
/// and copied in each frame, so that it is drawn again only when the map moves or the scenery changes.
class ShadowMap {
public:
    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    bool Resize(int size);
    /// Places the map for this frame; the view-projection to draw casters with is `LightViewProjection`.
    void Aim(const Camera& camera, const Vector3& sunDirection, float distance);
    /// Whether the kept scenery depth was drawn for this key (the map's place and what scenery it holds).
    bool Holds(uint64_t key) const { return m_CacheKey == key && m_CacheKey != 0; }
    /// Starts drawing the scenery's depth, kept under `key`.
    void BeginStaticCasters(uint64_t key);
    /// Starts the frame's map from the kept scenery depth (or empty without one), for moving casters on top.
    void BeginCasters(bool fromStatic) const;
    void EndCasters() const;
    void BindTexture(int unit) const;

    const Matrix4& LightViewProjection() const { return m_LightViewProjection; }
    /// From world space to the map's texture coordinates and depth.
    const Matrix4& Lookup() const { return m_Lookup; }
    bool IsReady() const { return m_Framebuffer != 0; }

private:
    void Release();

    static bool MakeTarget(int size, bool compare, unsigned& framebuffer, unsigned& depth);
    void StartDrawing(unsigned framebuffer) const;

    unsigned m_Framebuffer = 0, m_Depth = 0;
    unsigned m_StaticFramebuffer = 0, m_StaticDepth = 0;
    uint64_t m_CacheKey = 0;
    void* m_Context = nullptr;
    int m_Size = 0;
    Matrix4 m_LightViewProjection{1};
    Matrix4 m_Lookup{1};
};

}  // namespace Engine
