#include "game/mission/player/TimeScaler.h"

#include "engine/core/Time.h"

namespace Kelvo {

KELVO_REGISTER(TimeScaler);

void TimeScaler::SetPaused() {
    if (!m_Paused) m_ScaleBeforePause = Engine::Time::timeScale();
    m_Paused = true;
    Engine::Time::SetTimeScale(0);
}

void TimeScaler::UnPause() {
    if (!std::exchange(m_Paused, false)) return;
    Engine::Time::SetTimeScale(m_ScaleBeforePause);
}

void TimeScaler::ChangeTo(float targetScale, float /*animLength*/) {
    if (!m_Paused) Engine::Time::SetTimeScale(targetScale);
}

void TimeScaler::ForceChangeTo(float /*setScale*/, float targetScale, float /*animLength*/) {
    m_Paused = false;
    Engine::Time::SetTimeScale(targetScale);
}

}  // namespace Kelvo
