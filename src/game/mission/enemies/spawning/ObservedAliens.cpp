/*
 * Keeps a list of living enemies and a Killed subscription for each one in it. The two change
 * together: observing adds both, and a death or a general stop removes both. Only a death reaches
 * the m_Died callback.
 */
#include "game/mission/enemies/spawning/ObservedAliens.h"

#include <algorithm>

#include "game/mission/enemies/DestroyableObject.h"

namespace Kelvo {

void ObservedAliens::ObserveAlienUntilDeath(const Engine::Ref<Zombie>& zombie) {
    if (!zombie || !zombie->isAlive()) return;
    // A second subscription for the same enemy would report its death twice.
    if (std::find(m_Aliens.begin(), m_Aliens.end(), zombie) != m_Aliens.end()) return;
    m_Aliens.push_back(zombie);
    zombie->Killed.Add(this, &ObservedAliens::OnKilled);
}

void ObservedAliens::StopObservingAllAliens() {
    for (const auto& zombie : m_Aliens)
        if (zombie) zombie->Killed.Remove(this, &ObservedAliens::OnKilled);
    m_Aliens.clear();
}

float ObservedAliens::actualHP() const {
    float total = 0;
    for (const auto& zombie : m_Aliens)
        if (auto health = zombie ? zombie->destroyableObject() : nullptr) total += health->actualHP();
    return total;
}

void ObservedAliens::OnKilled(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& /*damage*/) {
    auto zombie = entity.As<Zombie>();
    if (!zombie) return;
    std::erase(m_Aliens, zombie);
    zombie->Killed.Remove(this, &ObservedAliens::OnKilled);
    // Called last, so a callback that reads aliens() or actualHP() no longer finds the dead enemy
    // there.
    if (m_Died) m_Died(zombie);
}

}  // namespace Kelvo
