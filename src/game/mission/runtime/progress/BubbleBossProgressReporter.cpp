/*
 * Counts kills from the spawner's event between Activate and Deactivate, and passes each one on
 * through ZombieKilled.
 */
#include "game/mission/runtime/progress/BubbleBossProgressReporter.h"

#include <algorithm>

#include "game/mission/enemies/ZombieSpawner.h"

namespace Kelvo {

KELVO_REGISTER(BubbleBossProgressReporter);

void BubbleBossProgressReporter::Activate(int32_t targetKillCount) {
    m_CurrentKillCount = 0;
    m_TargetKillCount = static_cast<float>(targetKillCount);
    // Removing the handler first keeps a repeated Activate from counting every kill twice.
    Deactivate();
    if (m_ZombieSpawner) m_ZombieSpawner->AlienKilled.Add(this, &BubbleBossProgressReporter::OnAlienKilled);
}

void BubbleBossProgressReporter::Deactivate() {
    if (m_ZombieSpawner) m_ZombieSpawner->AlienKilled.Remove(this, &BubbleBossProgressReporter::OnAlienKilled);
}

void BubbleBossProgressReporter::OnAlienKilled(const Engine::Ref<Zombie>& alien) {
    // The count stops at the target: with a target of 3, a fourth kill leaves it at 3 and
    // remainingKills at 0, though the event is still raised.
    m_CurrentKillCount = std::min(m_CurrentKillCount + 1, m_TargetKillCount);
    ZombieKilled.Raise(alien);
}

}  // namespace Kelvo
