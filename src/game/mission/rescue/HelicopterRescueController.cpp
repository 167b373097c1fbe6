/*
 * Times and sequences the helicopter's arrival, rope drop and pull-up. Loading decides whether the
 * mission qualifies and starts the model load; mission start turns the timer's remaining seconds
 * into a start time and enables the frame updates. Update then starts the arrival clip, whose
 * event shows the rope, and a short wait later the grab effect is queued. The effect's start plays
 * the pull-up clip, whose events allow the fade and end the effect. If the player dies before the
 * effect starts, it is cancelled.
 */
#include "game/mission/rescue/HelicopterRescueController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/tasks/Wait.h"
#include "engine/world/Descendants.h"
#include "engine/world/animation/SceneAnimator.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/hud/EffectAndAnimationManager.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/rescue/HelicopterRescueDirectionSpecifier.h"
#include "game/mission/rescue/HelicopterRescueEffect.h"
#include "game/mission/rescue/HelicopterRescueSoundController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionModeSettings.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/runtime/TimedMission.h"
#include "game/mission/runtime/conditions/MissionEndConditions.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/view/WeaponRenderer.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(HelicopterRescueController);

void HelicopterRescueController::Describe(Engine::Type<HelicopterRescueController>& type) {
    type.Name("Kelvo::HelicopterRescueController")
        .Base<Engine::Component>()
        .Field("animation", &HelicopterRescueController::m_Animation)
        .Field("animationRescueTime", &HelicopterRescueController::m_AnimationRescueTime)
        .Field("heliModelParent", &HelicopterRescueController::m_HeliModelParent)
        .Field("heliModelReference", &HelicopterRescueController::m_HeliModelReference)
        .Field("ropeModelParent", &HelicopterRescueController::m_RopeModelParent)
        .Field("ropeModelReference", &HelicopterRescueController::m_RopeModelReference)
        .Field("soundController", &HelicopterRescueController::m_SoundController)
        .Method("OnHelicopterArrived", &HelicopterRescueController::OnHelicopterArrived)
        .Method("OnHalfwayPulled", &HelicopterRescueController::OnHalfwayPulled)
        .Method("OnPullUpEnded", &HelicopterRescueController::OnPullUpEnded);
}

void HelicopterRescueController::Construct(Ref<PlayerController> player, Ref<EffectAndAnimationManager> effects,
                                           Ref<Tarnwick::Core::EventAggregator> events,
                                           Ref<HelicopterRescueEffect> rescueEffect) {
    m_PlayerController = std::move(player);
    m_EffectManager = std::move(effects);
    m_EventAggregator = std::move(events);
    m_RescueEffect = std::move(rescueEffect);
    // The subscription is made here because the component disables itself just below, and the
    // loading handler has to run while it is disabled.
    if (m_EventAggregator)
        m_LoadingStartedEvent = m_EventAggregator->Subscribe<LoadingMissionComponentsEvent>(
            this, &HelicopterRescueController::OnLoadingStarted);
    // Idle, with no frame updates, until a rescue mission starts.
    SetEnabled(false);
}

// Handlers on the player's body and on the effect point at this object, so both are taken off
// before it goes.
void HelicopterRescueController::OnDestroy() {
    UnsubscribePlayer();
    if (m_RescueEffect) m_RescueEffect->EffectStarted.RemoveAll(this);
}

namespace {

// True when at least one end condition, under whichever state it is listed, is a
// HelicopterRescuedCondition; a mode without conditions counts as no rescue.
bool IsRescueMission(const MissionModeSettings& mode) {
    const auto* conditions = mode.GameEndConditions();
    if (!conditions) return false;
    for (const auto& [state, list] : *conditions)
        for (const auto& condition : list)
            if (condition.As<HelicopterRescuedCondition>()) return true;
    return false;
}

}  // namespace

// Each early return leaves the component disabled, with no models and no mission-start
// subscription. OnMissionStarted can therefore rely on m_TimedMission being set.
void HelicopterRescueController::OnLoadingStarted(const Ref<LoadingMissionComponentsEvent>& loading) {
    m_LoadingStartedEvent.Dispose();
    auto mode = loading->map ? loading->map->modeSettings() : Ref<MissionModeSettings>();
    if (!mode || !IsRescueMission(*mode)) return;
    auto setting = loading->map->missionSetting();
    m_TimedMission = setting ? setting->GetComponent<TimedMission>() : Ref<TimedMission>();
    if (!m_TimedMission) {
        Engine::Log::Error("This mission is not time-based. Helicopter doesn't know when to come!");
        return;
    }
    loading->WaitForLoad(LoadModelsAsync());
    m_MissionStartedEvent =
        m_EventAggregator->Subscribe<MissionStartedEvent>(this, &HelicopterRescueController::OnMissionStarted);
}

// An asset that does not load gives an empty Ref, which LoadModelsAsync stores; later uses of the
// rope model test for it.
Ref<Engine::GameObject> HelicopterRescueController::PlaceModel(const Engine::AssetReference& reference,
                                                               const Ref<Engine::Transform>& parent) {
    auto original = reference.Load<Engine::GameObject>();
    if (!original) return {};
    auto instance = Engine::Instantiate(*original, parent.get());
    // The instance sits exactly on its parent whatever offset or turn the asset carries; its scale
    // is left alone.
    instance->transform().SetLocalPosition(Engine::Vector3(0));
    instance->transform().SetLocalRotation(Engine::Quaternions::identity);
    return instance;
}

Engine::Task<> HelicopterRescueController::LoadModelsAsync() {
    co_await Engine::Wait::NextFrame();
    m_HeliModelInstance = PlaceModel(m_HeliModelReference, m_HeliModelParent);
    m_RopeModelInstance = PlaceModel(m_RopeModelReference, m_RopeModelParent);
    // The rope hangs only once the helicopter is over the player.
    if (m_RopeModelInstance) m_RopeModelInstance->SetActive(false);
}

void HelicopterRescueController::OnMissionStarted(const Ref<MissionStartedEvent>& /*started*/) {
    m_MissionStartedEvent.Dispose();
    // Counts back from the moment the timer runs out. With game time 5, 120 seconds remaining, a
    // rescue time of 10 and 0.8 for the rope, the arrival starts at 5 + 120 - 10 - 0.8 = 114.2.
    // With less than 10.8 seconds remaining the result is already past, and the first update
    // starts the clip partway in.
    m_AnimationStartTime =
        Engine::Time::floatTime() + m_TimedMission->GetRemainingTime() - m_AnimationRescueTime - kRopeLandingTime;
    SetEnabled(true);
}

void HelicopterRescueController::Update() {
    const float now = Engine::Time::floatTime();
    if (!m_AnimationStarted && m_AnimationStartTime < now) StartArrival();
    if (m_RescueEffect && m_RescueEffect->isPlaying() && !m_RopeGrabAudioPlayed) {
        const float left = m_RescueEffect->timeToGrabRope();
        // The effect reports -1 until its first late update, so the lower bound keeps the sound
        // from playing too early. The countdown then runs from 1 to 0, which puts the sound about
        // 0.7 seconds after the effect starts.
        if (left >= 0 && left < 0.3f) {
            m_RopeGrabAudioPlayed = true;
            if (m_SoundController && m_RescueEffect->grabPoint())
                m_SoundController->PlayRopeGrabSound(m_RescueEffect->grabPoint()->position());
        }
    }
}

void HelicopterRescueController::StartArrival() {
    m_AnimationStarted = true;
    auto setting = m_PlayerController ? m_PlayerController->missionSetting() : Ref<MissionSetting>();
    auto direction = setting ? setting->GetComponent<HelicopterRescueDirectionSpecifier>()
                             : Ref<HelicopterRescueDirectionSpecifier>();
    // A pick-up location wins over the player's position; with neither, the helicopter stays where
    // it is in the scene.
    const Engine::Transform* place = direction && direction->pickUpLocation ? direction->pickUpLocation.get()
                                     : m_PlayerController                   ? &m_PlayerController->transform()
                                                                            : nullptr;
    if (place) transform().SetPosition(place->position());
    // An angle of 45 gives a yaw of 135, and a mission without a specifier gives 90.
    transform().SetRotation(Engine::Quaternions::Euler({0, (direction ? direction->angle : 0) + 90, 0}));
    if (m_HeliModelParent) m_HeliModelParent->gameObject().SetActive(true);
    if (m_SoundController) m_SoundController->PlayEngineSound();
    if (!m_Animation) return;
    // The clips move the parts of the model, which it has made now that it shows.
    m_Animation->Bind();
    m_Animation->SetEnabled(true);
    // A late first frame catches up: the arrival plays from the time already gone.
    const float length = m_Animation->ClipLength(kArriveState);
    // Play takes a fraction of the clip: 0.5 seconds late on a 10 second clip starts at 0.05. A
    // clip length of zero starts at the beginning and avoids the division.
    const float late = Engine::Time::floatTime() - m_AnimationStartTime;
    m_Animation->Play(kArriveState, 0, length > 0 ? late / length : 0);
}

void HelicopterRescueController::OnHelicopterArrived() {
    if (m_RopeModelInstance) m_RopeModelInstance->SetActive(true);
    StartRoutine(LandRopeAfterDrop());
}

Engine::Task<> HelicopterRescueController::LandRopeAfterDrop() {
    co_await Engine::Wait::Seconds(kRopeLandingTime);
    OnRopeLanded();
}

Engine::Transform* HelicopterRescueController::FindGrabPoint(Engine::Transform& rope) {
    // The path is tried from the instance itself first, then one level down; deeper nesting is not
    // searched and gives null.
    if (Engine::Transform* found = rope.Find(kRopeGrabPath)) return found;
    // A model's own root node may stand between the instance and the rope's bones.
    for (size_t i = 0; i < rope.childCount(); ++i)
        if (Engine::Transform* found = rope.GetChild(i).Find(kRopeGrabPath)) return found;
    return nullptr;
}

void HelicopterRescueController::OnRopeLanded() {
    auto body = m_PlayerController ? m_PlayerController->destroyableObject() : Ref<DestroyableObject>();
    // A dead player is not rescued: nothing is queued and the rope just hangs. A body also proves
    // that m_PlayerController is set, which the lines below count on.
    if (!body || !body->isAlive() || !m_RescueEffect) return;
    Engine::Transform* grab = m_RopeModelInstance ? FindGrabPoint(m_RopeModelInstance->transform()) : nullptr;
    Engine::Transform* hand = nullptr;
    if (auto controller = m_PlayerController->weaponController())
        if (auto renderer = controller->GetWeaponRenderer())
            hand = Engine::FindDescendant(renderer->transform(), HelicopterRescueEffect::kHandGrabPoint);
    // Either point may be null. Without the hand the view itself is carried to the rope; without
    // the grab point the effect raises its start and stops at once, so the pull-up clip still
    // plays.
    m_RescueEffect->Initialize(Ref<Engine::Transform>(grab), Ref<Engine::Transform>(hand));
    m_RescueEffect->EffectStarted.Add(this, &HelicopterRescueController::OnEffectStarted);
    if (m_EffectManager) m_EffectManager->QueueEffect(m_RescueEffect.As<IInGameEffect>());
    body->Dead.Add(this, &HelicopterRescueController::OnPlayerDied);
    m_WatchingPlayer = true;
}

// Covers a death between the rope landing and the grab. The start handler is removed first, so
// cancelling the effect cannot set off the pull-up.
void HelicopterRescueController::OnPlayerDied(const Ref<DestroyableObject>& /*body*/, const DamageInfo& /*hit*/) {
    UnsubscribePlayer();
    if (m_RescueEffect) m_RescueEffect->EffectStarted.Remove(this, &HelicopterRescueController::OnEffectStarted);
    if (m_EffectManager && m_RescueEffect) m_EffectManager->StopAndCancelEffect(m_RescueEffect.As<IInGameEffect>());
}

void HelicopterRescueController::UnsubscribePlayer() {
    // The flag is cleared as it is read, so the death, the effect's start and OnDestroy may each
    // call this and the handler is removed once.
    if (!std::exchange(m_WatchingPlayer, false)) return;
    if (auto body = m_PlayerController ? m_PlayerController->destroyableObject() : Ref<DestroyableObject>())
        body->Dead.Remove(this, &HelicopterRescueController::OnPlayerDied);
}

// Past this point a death no longer cancels the effect, and the player is made immortal for the
// ride. PullUpStarted is raised last, with the clip playing and the weapon already on the camera.
void HelicopterRescueController::OnEffectStarted() {
    m_RescueEffect->EffectStarted.Remove(this, &HelicopterRescueController::OnEffectStarted);
    UnsubscribePlayer();
    if (m_Animation) m_Animation->Play(kPullUpState);
    if (auto body = m_PlayerController->destroyableObject()) body->isImmortal(true);
    // The weapon goes up with the view: it is carried by the main camera, where it is in the world now.
    if (auto controller = m_PlayerController->weaponController())
        if (auto camera = m_PlayerController->gameCamera())
            if (auto main = camera->mainCamera()) controller->transform().SetParent(&main->transform(), true);
    PullUpStarted.Raise();
}

void HelicopterRescueController::OnHalfwayPulled() {
    if (m_RescueEffect) m_RescueEffect->AllowFadingOut();
}

// The effect is stopped through the manager that queued it, not directly.
void HelicopterRescueController::OnPullUpEnded() {
    if (m_EffectManager && m_RescueEffect) m_EffectManager->StopAndCancelEffect(m_RescueEffect.As<IInGameEffect>());
}

}  // namespace Kelvo
