#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/tween/Tween.h"
#include "framework/core/events/EventAggregator.h"
#include "game/start/quality/PerformanceManager.h"

namespace Engine {
class SceneCamera;
}

namespace Kelvo {

class FpsWatchdog;
class KelvoPostEffecttApplyMaterial;
class KelvoPostEffects;
class MissionStartedEvent;

/// Switches the post effects of the mission camera: the glow by the quality level, the sniper scope's fish-eye,
/// the depth texture some effects read, and the frame-rate watchdog that sizes the picture once the mission has
/// started. Effects that read the scene's depth, as a shock wave's sphere does where it cuts the ground, ask for
/// the depth texture while they show; requests are counted, each matched by one release.
class CameraEffects : public Engine::Component {
public:
    /// The fish-eye's strength while the scope shows.
    static constexpr float kFishEyeIntensity = 0.055f;

    static void Describe(Engine::Type<CameraEffects>& type);
    void Construct(Engine::Optional<Engine::Ref<PerformanceManager>> manager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator);

    bool glowEnabled() const;
    void glowEnabled(bool value);
    bool fishEyeOn() const { return m_FishEyeOn; }
    void TurnOnFishEye(float animTime);
    void TurnOffFishEye(float animTime);
    void RequestDepthBuffer();
    void ReleaseDepthBuffer();
    int depthBufferRequests() const { return m_DepthBufferRequests; }

    bool resizeOn() const;
    void resizeOn(bool on);
    int resizeTargetFps() const;
    void resizeTargetFps(int fps);
    bool useNativeResizing() const;
    void useNativeResizing(bool on);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetupGlow();
    void TweenFishEye(float to, float animTime);
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    Engine::Ref<QualitySetting> quality() const;

    bool m_FishEyeOn = false;
    Engine::Ref<KelvoPostEffects> m_Glow;
    Engine::Ref<KelvoPostEffecttApplyMaterial> m_FishEye;
    Engine::Ref<FpsWatchdog> m_Watchdog;
    Engine::Ref<PerformanceManager> m_PerformanceManager;
    Engine::Ref<Engine::SceneCamera> m_Camera;
    Engine::Disposable m_MissionStarted;
    int m_DepthBufferRequests = 0;
    Engine::Tween m_FishEyeTween;
};

}  // namespace Kelvo
