/*
 * Moves a camera's field of view toward a requested target for a short hold time, then back inside
 * its limits. DelayedZoom stores the target and the time and enables the component; Step does the
 * moving and disables it when nothing is left to do. The time of the last request decides which of
 * the two phases runs, so several methods set it back to end a hold early.
 */
#include "game/mission/camera/FovZoomer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Rounding.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/world/rendering/SceneCamera.h"

namespace Kelvo {

KELVO_REGISTER(FovZoomer);

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180;
constexpr float kRadToDeg = 180 / std::numbers::pi_v<float>;

float HalfTan(float degrees) { return std::tan(degrees * 0.5f * kDegToRad); }
float FromHalfTan(float tangent) { return 2 * std::atan(tangent) * kRadToDeg; }
}  // namespace

double FovZoomer::Now() { return Engine::Time::realtimeSinceStartup(); }

void FovZoomer::Init(Engine::Ref<Engine::SceneCamera> camera) {
    m_Camera = std::move(camera);
    m_AllowLimitsChange = true;
}

float FovZoomer::fov() const { return m_Camera ? m_Camera->fieldOfView() : m_OwnFov; }

void FovZoomer::fov(float value) {
    m_OwnFov = value;
    if (m_Camera) m_Camera->SetFieldOfView(value);
}

// Scales the half angle's tangent by 1 + dt * speed. From 60 degrees at speed -2 and dt 0.02 the
// tangent 0.577 shrinks by 0.96 to 0.554, about 58 degrees. A long frame can make the factor
// negative, and the floor of 0.01 then keeps the angle positive.
float FovZoomer::ComputeFov(float fieldOfView, float dt, float speed) {
    float t = HalfTan(fieldOfView);
    t = t + t * dt * speed;
    return FromHalfTan(std::max(t, 0.01f));
}

bool FovZoomer::OutsideLimits() const { return fov() > m_BaseFOV || fov() < m_MinFOV; }

void FovZoomer::Update() { Step(Now(), Engine::Time::unscaledDeltaTime()); }

void FovZoomer::Step(double now, float dt) {
    if (m_IsLocked) return;
    const float view = fov();
    if (now < m_LastTime + zoomTime) {
        // Stays enabled at the target, because the hold must still run out before the view returns
        // to its limits.
        if (Engine::Mathf::Approximately(view, m_TargetFOV)) return;
        if (m_TargetFOV < view)
            fov(std::max(m_TargetFOV, ComputeFov(view, dt, m_DelayZoomInSpeed)));
        else
            fov(std::min(m_TargetFOV, ComputeFov(view, dt, m_DelayZoomOutSpeed)));
        return;
    }
    if (view > m_BaseFOV)
        fov(std::max(m_BaseFOV, ComputeFov(view, dt, m_LimitsZoomInSpeed)));
    else if (view < m_MinFOV)
        fov(std::min(m_MinFOV, ComputeFov(view, dt, m_LimitsZoomOutSpeed)));
    else
        SetEnabled(false);
}

// With a width of 2, an aspect of 0.5 and a distance of 10 the half tangent is 1 / 5, a view of
// about 22.6 degrees.
void FovZoomer::DelayedZoom(float dist, float zoomScaleStep) {
    if (!m_AllowLimitsChange) return;
    const float aspect = m_Camera ? m_Camera->aspect() : 9.0f / 16.0f;
    // A distance of 0 (a simulated aim, a reset) asks for the widest view.
    float wanted = dist > 0 && aspect > 0 ? FromHalfTan(targetWidth * 0.5f / (aspect * dist)) : m_BaseFOV;
    if (zoomScaleStep > 0) {
        const float scale = m_BaseSize / HalfTan(wanted);
        const float snapped = static_cast<float>(Engine::RoundHalfEven(scale / zoomScaleStep)) * zoomScaleStep;
        // With a step of 0.5 a scale of 2.1 snaps to 2, being 0.1 off; 2.25 is 0.25 off, beyond
        // the allowed 0.2, so the current view is kept. This dead band stops flicker between two
        // steps.
        if (std::fabs(scale - snapped) < 0.4f * zoomScaleStep && snapped > 0)
            wanted = FromHalfTan(m_BaseSize / snapped);
        else
            wanted = fov();
    }
    wanted = std::max(std::min(wanted, m_BaseFOV), m_MinFOV);
    const double now = Now();
    // Soon after a request, one that would widen the view is dropped, while narrowing passes at
    // once.
    if (wanted > m_TargetFOV && now < m_LastTime + rezoomTime && wanted > fov()) return;
    m_TargetFOV = wanted;
    m_LastTime = now;
    SetEnabled(true);
}

void FovZoomer::SetLimits(float min, float max, bool lock) {
    m_BaseFOV = max;
    m_MinFOV = min;
    m_IsLocked = lock;
    if (!m_AllowLimitsChange) return;
    if (!enabled()) {
        // Puts the end of the hold at time 0, so the next Step goes straight to the limits.
        m_LastTime = -zoomTime;
        if (OutsideLimits()) SetEnabled(true);
    } else if (m_TargetFOV < min || m_TargetFOV > max) {
        m_LastTime = -zoomTime;
    }
}

void FovZoomer::SetClampZoomSpeed(float zoomIn, float zoomOut) {
    m_LimitsZoomInSpeed = zoomIn;
    m_LimitsZoomOutSpeed = zoomOut;
    m_IsLocked = false;
    if (!enabled() && OutsideLimits()) SetEnabled(true);
}

void FovZoomer::SetDelayZoomSpeed(float zoomIn, float zoomOut) {
    m_DelayZoomInSpeed = zoomIn;
    m_DelayZoomOutSpeed = zoomOut;
    m_IsLocked = false;
    if (enabled()) return;
    m_LastTime = -zoomTime;
    if (OutsideLimits()) SetEnabled(true);
}

void FovZoomer::Reset(bool force) {
    m_LastTime = Now() - zoomTime - rezoomTime;
    if (force) {
        // Ties a zoom scale of 1 to the current upper limit, so new limits must be set before a
        // forced reset.
        m_BaseSize = HalfTan(m_BaseFOV);
        fov(m_BaseFOV);
        SetEnabled(false);
    }
    ResetZoomSpeed();
}

void FovZoomer::ResetZoomSpeed() {
    m_LimitsZoomInSpeed = kLimitsZoomInSpeed;
    m_LimitsZoomOutSpeed = kLimitsZoomOutSpeed;
    m_DelayZoomInSpeed = kDelayZoomInSpeed;
    m_DelayZoomOutSpeed = kDelayZoomOutSpeed;
}

void FovZoomer::ResetFov() { fov(m_BaseFOV); }

void FovZoomer::SetFOV(float value) { fov(value); }

void FovZoomer::TurnEffectOff() {
    m_AllowLimitsChange = false;
    SetEnabled(false);
}

void FovZoomer::AllowEffectsAndReset() {
    m_AllowLimitsChange = true;
    fov(m_BaseFOV);
}

float FovZoomer::zoomScale() const {
    const float t = HalfTan(fov());
    // With a base of 60 degrees, a view of 30 gives 0.577 / 0.268, a scale of about 2.15.
    return t > 0 ? m_BaseSize / t : 1;
}

bool FovZoomer::isZoomedIn() const { return fov() < m_BaseFOV; }

bool FovZoomer::IsAllowedAndBiggerFOV(float fieldOfView) const {
    return !m_AllowLimitsChange || fieldOfView <= fov();
}

}  // namespace Kelvo
