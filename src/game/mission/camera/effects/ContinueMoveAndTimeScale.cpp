/*
 * Speeds up the mission's path mover for a fixed real time while the time scale is forced down and
 * back up. The mover is looked up once, when the mission starts, and StartPlaying depends on that
 * result. FixedUpdate then raises the speed and runs the countdown, and Finish hands mover and
 * time scale back.
 */
#include "game/mission/camera/effects/ContinueMoveAndTimeScale.h"

#include "engine/core/Time.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/IPlayerMover.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/player/movers/PlayerPathMover.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(ContinueMoveAndTimeScale);

void ContinueMoveAndTimeScale::Describe(Engine::Type<ContinueMoveAndTimeScale>& type) {
    type.Name("Kelvo::ContinueMoveAndTimeScale")
        .Base<EndGameEffectBase>()
        .Interface<IInGameEffect>()
        .Field("m_Duration", &ContinueMoveAndTimeScale::m_Duration);
}

void ContinueMoveAndTimeScale::Construct(Engine::Ref<TimeScaler> timeScaler,
                                         Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_TimeScaler = std::move(timeScaler);
    // Subscribes only while no subscription is held, so a repeated Construct does not register the
    // handler twice.
    if (eventAggregator && m_MissionStarted.IsDisposed())
        m_MissionStarted =
            eventAggregator->Subscribe<MissionStartedEvent>(this, &ContinueMoveAndTimeScale::OnMissionStarted);
}

void ContinueMoveAndTimeScale::Start() {
    // StartPlaying may have run before Start; disabling then would cut off the FixedUpdate that
    // drives the effect.
    if (!m_IsPlaying) SetEnabled(false);
}

void ContinueMoveAndTimeScale::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& /*started*/) {
    m_MissionStarted.Dispose();
    m_Movable = {};
    const auto& setting = m_Player ? m_Player->missionSetting() : Engine::Ref<MissionSetting>();
    // Each link from attack target to path mover may be absent. A break anywhere leaves m_Movable
    // empty, and StartPlaying then raises both events at once.
    const auto& target = setting ? setting->attackTarget() : Engine::Ref<DestroyableObject>();
    auto onPath = target && target->owner() ? target->owner().As<IMoveOnPath>() : Engine::Ref<IMoveOnPath>();
    if (onPath && onPath->pathMovement()) m_Movable = onPath->pathMovement().As<PlayerPathMover>();
}

void ContinueMoveAndTimeScale::StartPlaying() {
    if (m_IsPlaying) return;
    if (!m_Movable) {
        // Nothing drives on: the effect is empty.
        EffectStarted.Raise();
        EffectStopped.Raise();
        return;
    }
    SetEnabled(true);
    m_IsPlaying = true;
    m_RunTime = m_Duration;
    if (m_TimeScaler) {
        m_TimeScaler->ForceChangeToAfter(0.2f, 0.1f, 0.1f);
        m_TimeScaler->ForceChangeToAfter(1, 1.5f, 0.7f);
    }
    m_Movable->operateInRealtime(true);
    // The climb begins at the mover's present multiplier, so its speed does not jump.
    m_SpeedUp = m_Movable->speedBonusMultiplier();
    EffectStarted.Raise();
}

void ContinueMoveAndTimeScale::FixedUpdate() {
    if (!m_IsPlaying || !m_Movable) return;
    // With a fixed step of 0.02 each step adds 0.2: from 1 the value reaches 2.4 after seven steps
    // and stays at 2.6 after the eighth, as the limit is tested before adding.
    if (m_SpeedUp < 2.5f) m_SpeedUp += 10 * Engine::Time::fixedDeltaTime();
    m_Movable->speedBonusMultiplier(m_SpeedUp);
    if (m_RunTime < 0) return;
    // Unscaled time keeps the slow motion from stretching the effect.
    m_RunTime -= Engine::Time::fixedUnscaledDeltaTime();
    if (m_RunTime < 0) Finish();
}

void ContinueMoveAndTimeScale::Finish() {
    m_Movable->operateInRealtime(false);
    m_Movable->speedBonusMultiplier(1);
    if (m_TimeScaler) m_TimeScaler->UnlockForce();
    // The state is cleared before the event, so listeners already see the effect as stopped.
    m_IsPlaying = false;
    SetEnabled(false);
    EffectStopped.Raise();
}

void ContinueMoveAndTimeScale::StopPlaying() {
    if (!m_IsPlaying) return;
    m_IsPlaying = false;
    SetEnabled(false);
    EffectStopped.Raise();
}

}  // namespace Kelvo
