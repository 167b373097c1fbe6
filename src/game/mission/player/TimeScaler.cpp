/*
 * Drives the engine's time scale from a base scale, a multiplier and a list of planned changes.
 * Each tick moves the running transition on, applies base times multiplier, then starts at most
 * one planned change that is due. Ordinary requests replace the plan, but are ignored while
 * control is forced; releasing that control leaves scale and plan as they are.
 */
#include "game/mission/player/TimeScaler.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/start/quality/PerformanceManager.h"
#include "game/start/quality/QualitySetting.h"

namespace Kelvo {

KELVO_REGISTER(TimeScaler);

// A debug scale asked for before this scaler existed is dropped, because the request is static and
// outlives any one scaler.
TimeScaler::TimeScaler() : m_CurrentTimeScale(Engine::Time::timeScale()) { debugTargetScale.reset(); }

void TimeScaler::Construct(Engine::Optional<Engine::Ref<PerformanceManager>> performanceManager) {
    if (performanceManager.value && performanceManager.value->qualitySetting())
        m_FixedTimeBase = performanceManager.value->qualitySetting()->fixedDeltaTime;
    Engine::Time::SetFixedBase(m_FixedTimeBase);
}

float TimeScaler::RealTime() { return static_cast<float>(Engine::Time::realtimeSinceStartup()); }

float TimeScaler::timeScale() const { return Engine::Time::timeScale(); }

// The engine derives its fixed step from its base and its scale, so setting the scale sets both.
void TimeScaler::ApplyEngineScale(float scale) { Engine::Time::SetTimeScale(scale); }

void TimeScaler::SetPaused() {
    m_Paused = true;
    m_PauseStarted = RealTime();
    m_BeforePauseTimeScale = Engine::Time::timeScale();
    ApplyEngineScale(0);
}

void TimeScaler::UnPause() {
    if (!m_Paused) return;
    m_Paused = false;
    ApplyEngineScale(m_BeforePauseTimeScale);
    const float paused = RealTime() - m_PauseStarted;
    // Start times are real times and real time runs on in a pause: a change due at 10 moves to 15
    // after a pause of 5 seconds.
    for (auto& change : m_PlannedEffects) change.startTime += paused;
    m_PauseStarted = -1;
}

void TimeScaler::ForceChangeTo(float setScale, float targetScale, float animLength) {
    m_IsForced = true;
    m_PlannedEffects.clear();
    m_TimeScaleTo = setScale;
    ApplyEngineScale(setScale);
    TransitionTo(targetScale, animLength);
}

void TimeScaler::ForceChangeToAfter(float targetScale, float animLength, float delay) {
    if (!m_IsForced) m_PlannedEffects.clear();
    m_IsForced = true;
    // The list is consumed from its back, so the front is the last to run, even if its own time
    // comes sooner.
    m_PlannedEffects.insert(m_PlannedEffects.begin(), {targetScale, animLength, RealTime() + delay});
}

void TimeScaler::ChangeTo(float targetScale, float animLength) {
    if (m_IsForced) return;
    m_PlannedEffects.clear();
    TransitionTo(targetScale, animLength);
}

void TimeScaler::ChangeTo(float targetScale, float animLength, float delay) {
    if (m_IsForced) return;
    m_PlannedEffects.clear();
    m_PlannedEffects.push_back({targetScale, animLength, RealTime() + delay});
}

void TimeScaler::InstantChangeTo(float targetScale) {
    if (m_IsForced) return;
    m_PlannedEffects.clear();
    m_TimeScaleTo = targetScale;
    ApplyEngineScale(targetScale);
}

void TimeScaler::SetTimescaleEffect(std::vector<TimeScaleChangeDefinition>& changes) {
    if (m_IsForced) return;
    m_PlannedEffects.clear();
    const float now = RealTime();
    // Reversed so that the earliest lands at the back: starts of 0, 1 and 3 given at time 10 are
    // stored as 13, 11, 10.
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
        it->startTime += now;
        m_PlannedEffects.push_back(*it);
    }
}

void TimeScaler::TransitionTo(float targetScale, float animLength) {
    // Compares targets, not the present scale: asking again for the target already being
    // approached leaves the running transition and its length alone.
    if (std::abs(m_TimeScaleTo - targetScale) < 0.001f) return;
    if (animLength < 0.001f) {
        m_TimeScaleTo = targetScale;
        ApplyEngineScale(targetScale);
        return;
    }
    // The engine's scale already holds the multiplier, which the tick applies again: start from the base.
    const float engineScale = Engine::Time::timeScale();
    // At engine scale 1 and multiplier 2 the base is 0.5; starting from 1 would make the next tick
    // jump to 2.
    m_TimeScaleFrom = m_TimeScaleMultiplier != 0 ? engineScale / m_TimeScaleMultiplier : engineScale;
    m_TimeScaleTo = targetScale;
    m_AnimSpeed = 1 / animLength;
    m_AnimProgress = 0;
}

void TimeScaler::Tick() {
    if (m_Paused) return;
    const float step = Engine::Time::unscaledDeltaTime();
    float scale;
    // Progress starts at -1, meaning no transition, and passes 1 when done. A length of 0.5
    // seconds gives speed 2, so a step of 0.1 adds 0.2.
    if (m_AnimProgress >= 0 && m_AnimProgress < 1) {
        m_AnimProgress += m_AnimSpeed * step;
        const float t = std::fmin(std::fmax(m_AnimProgress, 0.0f), 1.0f);
        scale = m_TimeScaleMultiplier * (m_TimeScaleFrom + (m_TimeScaleTo - m_TimeScaleFrom) * t);
    } else {
        scale = m_TimeScaleTo * m_TimeScaleMultiplier;
    }
    m_CurrentTimeScale = scale;
    ApplyEngineScale(scale);
    if (!m_PlannedEffects.empty() && m_PlannedEffects.back().startTime <= RealTime()) {
        const TimeScaleChangeDefinition change = m_PlannedEffects.back();
        m_PlannedEffects.pop_back();
        TransitionTo(change.targetScale, change.animLength);
    }
    if (Engine::Time::timeScale() != 0) m_UnscaledPauseTime += step;
    if (debugTargetScale) {
        InstantChangeTo(*debugTargetScale);
        debugTargetScale.reset();
    }
}

}  // namespace Kelvo
