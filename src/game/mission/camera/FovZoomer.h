#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class SceneCamera;
}

namespace Kelvo {

/// Zooms the main camera by narrowing its field of view between limits.
// TODO(camera): the zoom itself; until then it holds its limits and zooms nothing.
class FovZoomer : public Engine::Component {
public:
    static void Describe(Engine::Type<FovZoomer>& type) { type.Name("Kelvo::FovZoomer").Base<Engine::Component>(); }

    void SetCamera(Engine::Ref<Engine::SceneCamera> camera) { m_Camera = std::move(camera); }
    void AllowLimitsChange(bool allow) { m_AllowLimitsChange = allow; }
    void SetLimits(float zoomIn, float zoomOut, bool lock) {
        if (!m_AllowLimitsChange) return;
        m_ZoomIn = zoomIn;
        m_ZoomOut = zoomOut;
        m_Locked = lock;
    }
    void Reset(bool /*force*/) {}
    void AllowEffectsAndReset() { m_AllowLimitsChange = true; }
    void DelayedZoom(float /*distance*/, float /*zoomScaleStep*/) {}
    void SetClampZoomSpeed(float /*zoomIn*/, float /*zoomOut*/) {}
    void SetDelayZoomSpeed(float /*zoomIn*/, float /*zoomOut*/) {}
    float zoomScale() const { return 1; }
    float baseFieldOfView() const { return m_ZoomOut; }
    bool isZoomedIn() const { return false; }
    bool IsAllowedAndBiggerFOV(float fieldOfView) const { return m_ZoomOut >= fieldOfView; }

private:
    Engine::Ref<Engine::SceneCamera> m_Camera;
    bool m_AllowLimitsChange = true;
    bool m_Locked = false;
    float m_ZoomIn = 60;
    float m_ZoomOut = 60;
};

}  // namespace Kelvo
