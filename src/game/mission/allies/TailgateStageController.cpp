/*
 * Moves the stage along with the player and makes the engine sound follow the ride's speed.
 * Construct stores the player and the sound manager and subscribes to the mission start; Awake
 * then links the tailgate target to the mission and the player, creates the audio source and
 * disables the component. OnMissionStarted wakes it: it starts the sounds and the door routine and
 * enables Update, which copies the player's pose and sets the pitch each frame.
 */
#include "game/mission/allies/TailgateStageController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Ease.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AttackTarget.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(TailgateStageController);

namespace {
constexpr float kDoorDelay = 1;
constexpr float kDoorTime = 0.4f;
// Local Euler angles the door ends at, whatever rotation it starts from.
const Engine::Vector3 kDoorOpen(-100, 0, 0);
}  // namespace

void TailgateStageController::Describe(Engine::Type<TailgateStageController>& type) {
    type.Name("Kelvo::TailgateStageController")
        .Base<Engine::Component>()
        .Field("m_DoorOpenSound", &TailgateStageController::m_DoorOpenSound)
        .Field("m_EngineSound", &TailgateStageController::m_EngineSound)
        .Field("m_Door", &TailgateStageController::m_Door)
        .Field("m_AttackTarget", &TailgateStageController::m_AttackTarget)
        .Field("m_MaxSpeed", &TailgateStageController::m_MaxSpeed)
        .Field("m_PitchMinMax", &TailgateStageController::m_PitchMinMax);
}

// Each dependency may be absent. Awake hands m_Player to the attack target, so this has to run
// before it. Without an event aggregator nothing is subscribed, and the component stays disabled
// until OnMissionStarted is called directly.
void TailgateStageController::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::EventAggregator>> eventAggregator,
                                        Engine::Optional<Engine::Ref<PlayerController>> player,
                                        Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    m_Player = std::move(player.value);
    m_SoundsManager = std::move(soundsManager.value);
    if (eventAggregator.value)
        m_MissionStarted =
            eventAggregator.value->Subscribe<MissionStartedEvent>(this, &TailgateStageController::OnMissionStarted);
}

void TailgateStageController::Awake() {
    // The enemies go for the tailgate, and what they deal there lands on the player who rides it.
    if (auto setting = GetComponentInParent<MissionSetting>(); setting && m_AttackTarget)
        if (auto marker = m_AttackTarget->GetComponent<DestroyableObject>()) setting->attackTarget(marker);
    if (m_AttackTarget && m_Player) m_AttackTarget->owner(Engine::Ref<IGameEntity>(m_Player.get()));
    m_AudioSource = Engine::New<Engine::AudioSource>();
    // Keeps Update from running until the mission has started.
    SetEnabled(false);
}

void TailgateStageController::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& /*started*/) {
    // The start is handled once. The subscription goes even when the stage is inactive, so such a
    // stage stays disabled.
    m_MissionStarted.Dispose();
    if (!gameObject().activeInHierarchy()) return;
    if (m_SoundsManager && m_DoorOpenSound) m_SoundsManager->PlayEffectOnce(transform().position(), m_DoorOpenSound);
    if (m_Door) StartRoutine(OpenDoor());
    if (m_SoundsManager && m_EngineSound) m_SoundsManager->PlayEffect(m_AudioSource, m_EngineSound, 0, true);
    SetEnabled(true);
}

// The caller has checked m_Door. In the loop t / kDoorTime stays below 1: with frames of 0.15 s it
// takes 0, 0.375 and 0.75. The last assignment is what brings the door exactly to its end
// rotation.
Engine::Task<> TailgateStageController::OpenDoor() {
    co_await Engine::Wait::Seconds(kDoorDelay);
    const Engine::Quaternion from = m_Door->localRotation();
    const Engine::Quaternion to = Engine::Quaternions::Euler(kDoorOpen);
    for (float t = 0; t < kDoorTime; t += Engine::Time::deltaTime()) {
        m_Door->SetLocalRotation(Engine::Quaternions::SlerpUnclamped(
            from, to, Engine::Eases::Evaluate(Engine::Ease::InFlash, t / kDoorTime)));
        co_await Engine::Wait::NextFrame();
    }
    m_Door->SetLocalRotation(to);
}

// Linear between the two pitches, with the speed share held to 0..1. With the default fields,
// speed 3 gives 0.8 + 0.5 * 0.5 = 1.05, and any speed from 6 up gives 1.3.
float TailgateStageController::PitchFor(float speed) const {
    return m_PitchMinMax.x + std::clamp(speed / m_MaxSpeed, 0.0f, 1.0f) * (m_PitchMinMax.y - m_PitchMinMax.x);
}

void TailgateStageController::Update() {
    // The truck carries the player: the stage keeps the player's place and heading.
    if (m_Player) {
        const Engine::Vector3 ahead = m_Player->transform().forward();
        transform().SetPosition(m_Player->transform().position());
        // Only the horizontal heading counts, so the stage never tilts with the player's view.
        // Looking straight up or down leaves no heading, and the last rotation is kept.
        if (glm::length(Engine::Vector3(ahead.x, 0, ahead.z)) > 1e-5f)
            transform().SetRotation(Engine::Quaternions::LookRotation(Engine::Vector3(ahead.x, 0, ahead.z)));
    }
    const auto path = m_Player ? m_Player->pathMovement() : Engine::Ref<IPathBasedMover>();
    // Without a player or a path the speed counts as 0, which gives the lowest pitch.
    m_AudioSource->SetPitch(PitchFor(path ? glm::length(path->velocity()) : 0.0f));
}

void TailgateStageController::OnDestroy() {
    // Covers a stage destroyed before the mission started.
    m_MissionStarted.Dispose();
    if (m_AudioSource) m_AudioSource->Stop();
}

}  // namespace Kelvo
