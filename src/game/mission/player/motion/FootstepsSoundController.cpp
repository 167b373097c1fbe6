/*
 * Plays two sounds for each step of the camera's bob, with a loudness read from a curve over the
 * walking speed. Construct stores the services and waits for the mission start, whose handler
 * checks the mission's settings and hooks the camera's step callback. From then on each callback
 * runs Step as a routine, and OnDestroy undoes the subscriptions that were made.
 */
#include "game/mission/player/motion/FootstepsSoundController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/paths/WaypointPathFollow.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(FootstepsSoundController);

void FootstepsSoundController::Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                                         Engine::Ref<PlayerController> player,
                                         Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_SoundsManager = std::move(soundsManager);
    m_PlayerController = std::move(player);
    m_MissionStartEvent =
        eventAggregator->Subscribe<MissionStartedEvent>(this, &FootstepsSoundController::OnMissionStarted);
}

void FootstepsSoundController::OnMissionStarted(const Engine::Ref<MissionStartedEvent>&) {
    // One start is enough; dropping the subscription here keeps a second event from adding the
    // step handler twice.
    m_MissionStartEvent.Dispose();
    const auto& setting = m_PlayerController->missionSetting();
    if (!setting || !setting->playerSettings || !setting->playerSettings->footstepSoundsAreAllowed) return;
    if (auto camera = m_PlayerController->gameCamera()) {
        camera->bobStepCallback.Add(this, &FootstepsSoundController::OnStep);
        // Records that the callback was really added, so OnDestroy leaves the camera alone when
        // footsteps were not allowed or there was no camera.
        m_Listening = true;
    }
}

Engine::Task<> FootstepsSoundController::Step() {
    // Without a follower of its own the player's mover tells how fast it walks.
    const float speed = Engine::Vectors::Magnitude(m_PlayerSpeedProvider ? m_PlayerSpeedProvider->currentSpeed
                                                                         : m_PlayerController->velocity());
    // With the default curve a speed of 1.5 gives 0.7. The value is taken once, so both halves of
    // a step are equally loud even if the speed changes between them.
    const float loudness = m_SpeedLoudnessCurve.Evaluate(speed);
    m_SoundsManager->PlayEffect(m_PlayerController->transform().position(), m_StepDownSound, 0, false, false, loudness);
    const auto clip = m_StepDownSound ? m_StepDownSound->clip() : nullptr;
    // The second sound waits for the length of the first clip, or zero seconds without one. The
    // position is read again afterwards, so it comes from where the player has got to.
    co_await Engine::Wait::Seconds(clip ? clip->length() : 0);
    m_SoundsManager->PlayEffect(m_PlayerController->transform().position(), m_StepUpSound, 0, false, false, loudness);
}

void FootstepsSoundController::OnDestroy() {
    m_MissionStartEvent.Dispose();
    if (!m_Listening || !m_PlayerController) return;
    if (auto camera = m_PlayerController->gameCamera())
        camera->bobStepCallback.Remove(this, &FootstepsSoundController::OnStep);
}

}  // namespace Kelvo
