#pragma once
#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/tasks/Task.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/hud/EffectAndAnimationManager.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/rescue/HelicopterRescueEffect.h"

namespace Engine {
class SceneAnimator;
}

namespace Kelvo {

class DestroyableObject;
class HelicopterRescueSoundController;
class LoadingMissionComponentsEvent;
class MissionStartedEvent;
class TimedMission;
struct DamageInfo;

/// The rescue helicopter of a timed mission that is won by a rescue: it arrives so that its rescue moment falls as
/// the timer runs out, lowers its rope, and once the player has grabbed it pulls him up, which wins the mission.
/// Its clips' events drive the sequence; it stays idle in every other mission.
class HelicopterRescueController : public Engine::Component {
public:
    static void Describe(Engine::Type<HelicopterRescueController>& type);
    void Construct(Engine::Ref<PlayerController> player, Engine::Ref<EffectAndAnimationManager> effects,
                   Engine::Ref<Tarnwick::Core::EventAggregator> events,
                   Engine::Ref<HelicopterRescueEffect> rescueEffect);

    /// Where the rope's grab point sits in the rope model.
    static constexpr const char* kRopeGrabPath = "rope/Rope/Bone_18";
    static constexpr const char* kArriveState = "HelicopterArrive";
    static constexpr const char* kPullUpState = "HelicopterPullUp";
    /// The arrival starts this much earlier still, so that the rope is down before the rescue moment.
    static constexpr float kRopeLandingTime = 0.8f;

    /// The helicopter starts to pull the player up.
    Engine::Event<> PullUpStarted;

    /// Game time at which the arrival starts; meaningful once the mission has started.
    float animationStartTime() const { return m_AnimationStartTime; }
    bool arrivalStarted() const { return m_AnimationStarted; }
    const Engine::Ref<Engine::GameObject>& heliModel() const { return m_HeliModelInstance; }
    const Engine::Ref<Engine::GameObject>& ropeModel() const { return m_RopeModelInstance; }

    // The helicopter's clip events.
    void OnHelicopterArrived();
    void OnHalfwayPulled();
    void OnPullUpEnded();

private:
    void OnDestroy() override;
    void Update() override;
    void OnLoadingStarted(const Engine::Ref<LoadingMissionComponentsEvent>& loading);
    Engine::Task<> LoadModelsAsync();
    static Engine::Ref<Engine::GameObject> PlaceModel(const Engine::AssetReference& reference,
                                                      const Engine::Ref<Engine::Transform>& parent);
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void StartArrival();
    Engine::Task<> LandRopeAfterDrop();
    void OnRopeLanded();
    static Engine::Transform* FindGrabPoint(Engine::Transform& rope);
    void OnPlayerDied(const Engine::Ref<DestroyableObject>& body, const DamageInfo& hit);
    void OnEffectStarted();
    void UnsubscribePlayer();

    Engine::Ref<Engine::SceneAnimator> m_Animation;
    float m_AnimationRescueTime = 10;
    Engine::Ref<Engine::Transform> m_HeliModelParent;
    Engine::AssetReference m_HeliModelReference;
    Engine::Ref<Engine::Transform> m_RopeModelParent;
    Engine::AssetReference m_RopeModelReference;
    Engine::Ref<HelicopterRescueSoundController> m_SoundController;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<EffectAndAnimationManager> m_EffectManager;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Disposable m_LoadingStartedEvent;
    Engine::Disposable m_MissionStartedEvent;
    Engine::Ref<HelicopterRescueEffect> m_RescueEffect;
    Engine::Ref<TimedMission> m_TimedMission;
    Engine::Ref<Engine::GameObject> m_HeliModelInstance;
    Engine::Ref<Engine::GameObject> m_RopeModelInstance;
    float m_AnimationStartTime = 0;
    bool m_AnimationStarted = false;
    bool m_RopeGrabAudioPlayed = false;
    bool m_WatchingPlayer = false;
};

}  // namespace Kelvo
