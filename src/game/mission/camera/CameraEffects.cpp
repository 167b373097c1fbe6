/*
 * Controls the mission camera's glow, fish-eye, depth texture and frame-rate watchdog, each of
 * which may be absent. Awake finds the components and starts with glow, fish-eye and watchdog off;
 * Start turns the glow on if the quality level allows it, and the mission start turns on the
 * watchdog. After that, callers switch the effects through the public methods. The fish-eye fades
 * through one shared tween, and the depth texture is governed by a count of open requests.
 */
#include "game/mission/camera/CameraEffects.h"

#include "engine/core/Log.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/rendering/DynamicResolution.h"
#include "game/mission/camera/rendering/KelvoPostEffects.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(CameraEffects);

void CameraEffects::Describe(Engine::Type<CameraEffects>& type) {
    type.Name("Kelvo::CameraEffects")
        .Base<Engine::Component>()
        .Field("camera", &CameraEffects::m_Camera)
        .Field("fishEye", &CameraEffects::m_FishEye);
}

void CameraEffects::Construct(Engine::Optional<Engine::Ref<PerformanceManager>> manager,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator) {
    m_PerformanceManager = std::move(manager.value);
    if (eventAggregator.value && m_MissionStarted.IsDisposed())
        m_MissionStarted =
            eventAggregator.value->Subscribe<MissionStartedEvent>(this, &CameraEffects::OnMissionStarted);
}

// Null without a performance manager; each caller then falls back to a default or leaves its
// values alone.
Engine::Ref<QualitySetting> CameraEffects::quality() const {
    return m_PerformanceManager ? m_PerformanceManager->qualitySetting() : Engine::Ref<QualitySetting>();
}

void CameraEffects::Awake() {
    m_Glow = GetComponent<KelvoPostEffects>();
    m_Watchdog = GetComponent<FpsWatchdog>();
    // A component assigned through the described fields wins over one found on this object.
    if (!m_FishEye) m_FishEye = GetComponent<KelvoPostEffecttApplyMaterial>();
    if (!m_Camera) m_Camera = GetComponent<Engine::SceneCamera>();
    SetupGlow();
    if (m_Camera) m_Camera->SetEnabled(true);
    if (m_FishEye) m_FishEye->SetEnabled(false);
    if (m_Watchdog) m_Watchdog->SetEnabled(false);
}

void CameraEffects::Start() {
    const auto setting = quality();
    // A quality level with no glow samples leaves the glow off; with no quality setting it is on.
    glowEnabled(setting ? setting->glowSamples > 0 : true);
}

// Leaves the glow disabled, so whoever calls this has to enable it afterwards, as Start and the
// setter do.
void CameraEffects::SetupGlow() {
    if (!m_Glow) return;
    m_Glow->SetEnabled(false);
    if (const auto setting = quality()) {
        m_Glow->samples = setting->glowSamples;
        m_Glow->blurIterations = setting->glowIterations;
    }
    m_Glow->blurSpreadInner = 0.55f;
    m_Glow->glowIntensityInner = 0.1f;
}

bool CameraEffects::glowEnabled() const { return m_Glow && m_Glow->enabled(); }

void CameraEffects::glowEnabled(bool value) {
    // The quality values are read again only on a real change. Asking for glow that is already on
    // returns here, so a new quality level takes effect after switching off and on.
    if (!m_Glow || value == glowEnabled()) return;
    SetupGlow();
    m_Glow->SetEnabled(value);
}

void CameraEffects::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& /*started*/) {
    m_MissionStarted.Dispose();
    if (!m_Watchdog) return;
    // The target is set before the watchdog starts; without a quality setting it keeps its own.
    if (const auto setting = quality()) m_Watchdog->targetFps(setting->targetFpsForScaling);
    m_Watchdog->SetEnabled(true);
}

// Fades from the current strength, so a scope raised again at 0.02 climbs from there. Both callers
// make sure m_FishEye is set, as the lambdas use it unchecked.
void CameraEffects::TweenFishEye(float to, float animTime) {
    // A scope raised again within the fade-out must not be switched off by the old tween.
    m_FishEyeTween.Kill();
    Engine::Ref<KelvoPostEffecttApplyMaterial> fishEye = m_FishEye;
    m_FishEyeTween = Engine::Tween::To(
        this, [fishEye] { return fishEye->intensity(); }, [fishEye](float value) { fishEye->intensity(value); }, to,
        animTime);
}

void CameraEffects::TurnOnFishEye(float animTime) {
    // Set before the null check, so fishEyeOn() reports the scope's state even without a fish-eye
    // component.
    m_FishEyeOn = true;
    if (!m_FishEye) return;
    // Enabled before the fade, so that the rise is visible.
    m_FishEye->SetEnabled(true);
    TweenFishEye(kFishEyeIntensity, animTime);
}

void CameraEffects::TurnOffFishEye(float animTime) {
    m_FishEyeOn = false;
    if (!m_FishEye) return;
    TweenFishEye(0, animTime);
    Engine::Ref<KelvoPostEffecttApplyMaterial> fishEye = m_FishEye;
    // The component is switched off only once the strength has reached 0. The callback goes on the
    // tween just created, so it must follow TweenFishEye.
    m_FishEyeTween.OnComplete([fishEye] { fishEye->SetEnabled(false); });
}

void CameraEffects::RequestDepthBuffer() {
    const auto setting = quality();
    if (m_Camera) m_Camera->SetDepthTextureWanted(setting ? setting->useDepthBuffer : true);
    // Counted even when the quality level refuses the texture, so that the matching release stays
    // balanced.
    ++m_DepthBufferRequests;
}

void CameraEffects::ReleaseDepthBuffer() {
    if (m_DepthBufferRequests == 0) {
        Engine::Log::Warning("CameraEffects: a depth buffer released that nobody asked for");
        return;
    }
    // Only the last release turns the texture off: after two requests the first release leaves 1
    // and changes nothing.
    if (--m_DepthBufferRequests == 0 && m_Camera) m_Camera->SetDepthTextureWanted(false);
}

// The accessors from here on pass through to the watchdog. Without one they read as false or 0,
// and setting does nothing.
bool CameraEffects::resizeOn() const { return m_Watchdog && m_Watchdog->enabled(); }
void CameraEffects::resizeOn(bool on) {
    if (m_Watchdog) m_Watchdog->SetEnabled(on);
}
int CameraEffects::resizeTargetFps() const { return m_Watchdog ? m_Watchdog->targetFps() : 0; }
void CameraEffects::resizeTargetFps(int fps) {
    if (m_Watchdog) m_Watchdog->targetFps(fps);
}
bool CameraEffects::useNativeResizing() const { return m_Watchdog && m_Watchdog->useNative(); }
void CameraEffects::useNativeResizing(bool on) {
    if (m_Watchdog) m_Watchdog->useNative(on);
}

void CameraEffects::OnDestroy() {
    m_MissionStarted.Dispose();
    // Drops the texture if requests are still open when the component goes.
    if (m_DepthBufferRequests > 0 && m_Camera) m_Camera->SetDepthTextureWanted(false);
    m_DepthBufferRequests = 0;
}

}  // namespace Kelvo
