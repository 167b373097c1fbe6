#pragma once
#include "engine/core/Math.h"

namespace Engine {

class Camera;
struct LightingSet;

/// The sun's one shadow map: a depth texture looked at from the sun, covering the part of the view that is
/// within the shadow distance of the main camera.
class ShadowMap {
public:
    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    bool Resize(int size);
    /// Places the map for this frame; the view-projection to draw casters with is `LightViewProjection`.
    void Aim(const Camera& camera, const Vector3& sunDirection, float distance);
    void BeginCasters() const;
    void EndCasters() const;
    void BindTexture(int unit) const;

    const Matrix4& LightViewProjection() const { return m_LightViewProjection; }
    /// From world space to the map's texture coordinates and depth.
    const Matrix4& Lookup() const { return m_Lookup; }
    bool IsReady() const { return m_Framebuffer != 0; }

private:
    void Release();

    unsigned m_Framebuffer = 0, m_Depth = 0;
    void* m_Context = nullptr;
    int m_Size = 0;
    Matrix4 m_LightViewProjection{1};
    Matrix4 m_Lookup{1};
};

}  // namespace Engine
