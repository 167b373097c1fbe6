#pragma once
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

/// The game time scale of a mission, and its pause.
// TODO(mission): animated changes of the scale and the planned slow-motion effects.
class TimeScaler : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<TimeScaler>& type) {
        type.Name("Kelvo::TimeScaler").Base<Tarnwick::Core::GameManager>();
    }
    /// Remembers the current scale and stops game time.
    void SetPaused();
    /// Restores the remembered scale when a pause is in effect.
    void UnPause();
    bool isPaused() const { return m_Paused; }
    /// Sets the scale; the change is immediate.
    void ChangeTo(float targetScale, float animLength);
    void ForceChangeTo(float setScale, float targetScale, float animLength);

private:
    bool m_Paused = false;
    float m_ScaleBeforePause = 1;
};

}  // namespace Kelvo
