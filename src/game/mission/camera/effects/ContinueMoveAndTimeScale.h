/*
 * Declares an end effect that lies disabled until played and then lives on FixedUpdate, with
 * m_IsPlaying as the state callers see.
 */
#pragma once
#include "engine/tasks/Disposable.h"
#include "game/mission/camera/effects/EndGameEffectBase.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class MissionStartedEvent;
class PlayerPathMover;
class TimeScaler;

/// The escorted mover keeps driving, faster and faster, while time dips into slow motion and comes back.
class ContinueMoveAndTimeScale : public EndGameEffectBase, public IInGameEffect {
public:
    static void Describe(Engine::Type<ContinueMoveAndTimeScale>& type);
    void Construct(Engine::Ref<TimeScaler> timeScaler, Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

    bool isPlaying() const override { return m_IsPlaying; }
    void StartPlaying() override;
    void StopPlaying() override;
    KELVO_IN_GAME_EFFECT_EVENTS

    const Engine::Ref<PlayerPathMover>& movable() const { return m_Movable; }

private:
    void Start() override;
    void FixedUpdate() override;
    // Drops a subscription still waiting for the mission start, so the event cannot reach a
    // destroyed component.
    void OnDestroy() override { m_MissionStarted.Dispose(); }
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void Finish();

    // Seconds of unscaled time, copied to m_RunTime at each start.
    float m_Duration = 3.25f;
    Engine::Ref<TimeScaler> m_TimeScaler;
    float m_RunTime = 0;
    float m_SpeedUp = 0;
    // Empty until the mission start finds a path mover; FixedUpdate does nothing without it.
    Engine::Ref<PlayerPathMover> m_Movable;
    Engine::Disposable m_MissionStarted;
    bool m_IsPlaying = false;
};

}  // namespace Kelvo
