/*
 * A component that turns camera step callbacks into pairs of sounds. The curve, the sounds and a
 * path follower are described as fields, while the services arrive through Construct, which has to
 * run before a mission start can be heard.
 */
#pragma once
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/tasks/Task.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/sound/SoundsManager.h"

namespace Kelvo {

class MissionStartedEvent;
class PlayerController;
class WaypointPathFollow;

/// Plays a footstep, down and then up, on each step of the camera's head bob, as loud as the player walks fast.
class FootstepsSoundController : public Engine::Component {
public:
    static void Describe(Engine::Type<FootstepsSoundController>& type) {
        type.Name("Kelvo::FootstepsSoundController")
            .Base<Engine::Component>()
            .Field("speedLoudnessCurve", &FootstepsSoundController::m_SpeedLoudnessCurve)
            .Field("playerSpeedProvider", &FootstepsSoundController::m_PlayerSpeedProvider)
            .Field("stepDownSound", &FootstepsSoundController::m_StepDownSound)
            .Field("stepUpSound", &FootstepsSoundController::m_StepUpSound);
    }
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager, Engine::Ref<PlayerController> player,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

private:
    void OnDestroy() override;
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    // Step has to wait between its two sounds, so it runs as a routine instead of holding up the
    // camera's callback.
    void OnStep() { StartRoutine(Step()); }
    Engine::Task<> Step();

    // Rises in a line from loudness 0.4 at speed 0 to 1 at speed 3, so a slow step is quieter but
    // not silent.
    Engine::AnimationCurve m_SpeedLoudnessCurve = Engine::AnimationCurve::Linear(0, 0.4f, 3, 1);
    // Optional: when set, its current speed drives the loudness, otherwise the player's velocity
    // does.
    Engine::Ref<WaypointPathFollow> m_PlayerSpeedProvider;
    Tarnwick::Core::SoundsManager::Sound m_StepDownSound;
    Tarnwick::Core::SoundsManager::Sound m_StepUpSound;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<PlayerController> m_PlayerController;
    // Held from Construct until the first mission start or destruction, whichever comes first.
    Engine::Disposable m_MissionStartEvent;
    bool m_Listening = false;
};

}  // namespace Kelvo
