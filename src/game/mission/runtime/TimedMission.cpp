/*
 * Supplies the elapsed time that GetRemainingTime subtracts from the duration: the game manager's
 * mission clock after Construct, or a clock of its own after ResetTimer.
 */
#include "game/mission/runtime/TimedMission.h"

#include "engine/core/Time.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(TimedMission);
KELVO_REGISTER(KillCountRequirement);

void TimedMission::Construct(Engine::Ref<KelvoGameManager> gameManager) {
    m_GameManager = std::move(gameManager);
    m_timeSinceMissionStart = [game = Engine::Weak<KelvoGameManager>(m_GameManager.get())] {
        auto manager = game.Lock();
        return manager ? manager->timeSinceMissionStart() : 0.0f;
    };
}

void TimedMission::ResetTimer() {
    m_ResettedTimerStart = static_cast<float>(Engine::Time::time());
    // Replaces the mission clock for good; the start is captured by value, so the function needs
    // nothing from this object.
    m_timeSinceMissionStart = [start = m_ResettedTimerStart] {
        return static_cast<float>(Engine::Time::time()) - start;
    };
}

}  // namespace Kelvo
