#pragma once
#include <optional>
#include <vector>

#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

class PerformanceManager;

/// The one place of a mission that sets the game's time scale. It animates a base scale, plans timed changes on
/// the real clock, lets cinematic effects take exclusive control, multiplies all by auto-play's speed, and
/// measures the real time that passes while the game runs (`unscaledPauseTime`), for timers that ignore slow
/// motion but stop in a pause.
class TimeScaler : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<TimeScaler>& type) {
        type.Name("Kelvo::TimeScaler").Base<Tarnwick::Core::GameManager>();
    }

    /// One planned change: to a scale, over real seconds, from a real time.
    struct TimeScaleChangeDefinition {
        float targetScale = 1;
        float animLength = 0;
        float startTime = 0;
    };

    /// A scale to apply once at the next tick, for development tools.
    static inline std::optional<float> debugTargetScale;

    TimeScaler();
    void Construct(Engine::Optional<Engine::Ref<PerformanceManager>> performanceManager);

    float timeScale() const;
    float timeScaleMultiplier() const { return m_TimeScaleMultiplier; }
    void timeScaleMultiplier(float value) { m_TimeScaleMultiplier = value; }
    /// Real seconds during which the game was neither paused nor frozen.
    float unscaledPauseTime() const { return m_UnscaledPauseTime; }
    bool isPaused() const { return m_Paused; }
    bool isForced() const { return m_IsForced; }
    /// The planned changes, the earliest last.
    const std::vector<TimeScaleChangeDefinition>& plannedEffects() const { return m_PlannedEffects; }

    void SetPaused();
    /// Restores the scale of before the pause and moves the planned changes by its length.
    void UnPause();
    /// Takes exclusive control: jumps to one scale and moves to another.
    void ForceChangeTo(float setScale, float targetScale, float animLength);
    /// Takes exclusive control and plans a change after everything already planned.
    void ForceChangeToAfter(float targetScale, float animLength, float delay);
    void UnlockForce() { m_IsForced = false; }
    void ChangeTo(float targetScale, float animLength);
    void ChangeTo(float targetScale, float animLength, float delay);
    void InstantChangeTo(float targetScale);
    /// Plans a sequence given in time order with start times relative to now; the items are changed in place.
    void SetTimescaleEffect(std::vector<TimeScaleChangeDefinition>& changes);
    /// Once a frame.
    void Tick();

private:
    void DoUpdate() override { Tick(); }
    void TransitionTo(float targetScale, float animLength);
    void ApplyEngineScale(float scale);
    static float RealTime();

    float m_TimeScaleFrom = 1;
    float m_TimeScaleTo = 1;
    float m_AnimSpeed = 0;
    float m_AnimProgress = -1;
    float m_BeforePauseTimeScale = 0;
    // A flag of its own, so that a pause that begins at real time 0 still counts.
    bool m_Paused = false;
    float m_PauseStarted = 0;
    float m_CurrentTimeScale = 1;
    bool m_IsForced = false;
    std::vector<TimeScaleChangeDefinition> m_PlannedEffects;
    float m_FixedTimeBase = 0.025f;
    float m_UnscaledPauseTime = 0;
    float m_TimeScaleMultiplier = 1;
};

}  // namespace Kelvo
