#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class SceneCamera;
}

namespace Kelvo {

/// Zooms the main camera by narrowing its field of view: it keeps the view between two limits, and on demand fits
/// a target of `targetWidth` at a distance into the view for a while. Zooming runs on real time, evenly in the
/// tangent of the half angle, so that it feels the same at every zoom level and at every game speed. Enabled, it
/// moves the view each frame; it disables itself once the view is inside its limits and nothing is pending.
class FovZoomer : public Engine::Component {
public:
    static constexpr float kLimitsZoomInSpeed = -6;
    static constexpr float kLimitsZoomOutSpeed = 9;
    static constexpr float kDelayZoomInSpeed = -2;
    static constexpr float kDelayZoomOutSpeed = 6;

    static void Describe(Engine::Type<FovZoomer>& type) {
        type.Name("Kelvo::FovZoomer")
            .Base<Engine::Component>()
            .Field("targetWidth", &FovZoomer::targetWidth)
            .Field("zoomTime", &FovZoomer::zoomTime)
            .Field("rezoomTime", &FovZoomer::rezoomTime);
    }

    void SetCamera(Engine::Ref<Engine::SceneCamera> camera) { Init(std::move(camera)); }
    void Init(Engine::Ref<Engine::SceneCamera> camera);
    bool isAllowedToChangeLimits() const { return m_AllowLimitsChange; }
    void AllowLimitsChange(bool allow) { m_AllowLimitsChange = allow; }
    void SetLimits(float min, float max, bool lock);
    void TurnEffectOff();
    void AllowEffectsAndReset();
    void Reset(bool force);
    void ResetZoomSpeed();
    void ResetFov();
    void SetFOV(float fov);
    /// Fits `targetWidth` at `dist` into the view, in steps of `zoomScaleStep` of the zoom scale when above 0.
    void DelayedZoom(float dist, float zoomScaleStep);
    void SetClampZoomSpeed(float zoomIn, float zoomOut);
    void SetDelayZoomSpeed(float zoomIn, float zoomOut);
    /// 1 unzoomed, larger zoomed in.
    float zoomScale() const;
    float baseFieldOfView() const { return m_BaseFOV; }
    float minFieldOfView() const { return m_MinFOV; }
    float targetFieldOfView() const { return m_TargetFOV; }
    bool isLocked() const { return m_IsLocked; }
    bool isZoomedIn() const;
    bool IsAllowedAndBiggerFOV(float fieldOfView) const;
    float speedIn() const { return m_LimitsZoomInSpeed; }
    float speedOut() const { return m_LimitsZoomOutSpeed; }
    /// One step of the view at `speed` per second in the half angle's tangent; never narrower than 2 atan 0.01.
    static float ComputeFov(float fieldOfView, float dt, float speed);
    /// One frame's work on a step of `dt` real seconds at real time `now`; the frame hook calls it.
    void Step(double now, float dt);

    float targetWidth = 2;
    float zoomTime = 0.6f;
    float rezoomTime = 0.3f;

private:
    void Update() override;
    float fov() const;
    void fov(float value);
    bool OutsideLimits() const;
    static double Now();

    Engine::Ref<Engine::SceneCamera> m_Camera;
    bool m_AllowLimitsChange = true;
    bool m_IsLocked = false;
    float m_BaseFOV = 60;
    float m_MinFOV = 60;
    float m_TargetFOV = 60;
    float m_BaseSize = 0.57735026f;
    double m_LastTime = -1e9;
    float m_LimitsZoomInSpeed = kLimitsZoomInSpeed;
    float m_LimitsZoomOutSpeed = kLimitsZoomOutSpeed;
    float m_DelayZoomInSpeed = kDelayZoomInSpeed;
    float m_DelayZoomOutSpeed = kDelayZoomOutSpeed;
    // Without a camera (tests, a rig being built) the zoomer keeps its own view.
    float m_OwnFov = 60;
};

}  // namespace Kelvo
