/*
 * Listens to the spawner from injection on and takes the first enemy of boss type it announces as
 * this point's boss. With BossSpawned the inherited waves start within that same call; the other
 * two triggers subscribe to the boss's health and are tested at each change of it. Both paths end
 * in Trigger, which marks the point as triggered.
 */
#include "game/mission/enemies/spawning/SpawnPointBossTriggered.h"

#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(SpawnPointBossTriggered);

void SpawnPointBossTriggered::Describe(Engine::Type<SpawnPointBossTriggered>& type) {
    type.Name("Kelvo::SpawnPointBossTriggered")
        .Base<SpawnPoint>()
        .Field("m_Trigger", &SpawnPointBossTriggered::m_Trigger)
        .Field("m_TriggerHealth", &SpawnPointBossTriggered::m_TriggerHealth)
        .Field("m_RemovedLimbCount", &SpawnPointBossTriggered::m_RemovedLimbCount);
}

void SpawnPointBossTriggered::Construct(Ref<ZombieSpawner> zombieSpawner) {
    m_ZombieSpawner = std::move(zombieSpawner);
    m_ZombieSpawner->AlienSpawned.Add(this, &SpawnPointBossTriggered::OnAlienSpawned);
}

void SpawnPointBossTriggered::OnAlienSpawned(const Ref<Zombie>& zombie) {
    // Once a boss is held, later spawns are ignored, so a second boss neither replaces the first
    // nor triggers anything.
    if (m_Boss || !zombie->zombieType() ||
        zombie->zombieType()->enemyCharacterType != ZombieType::EnemyCharacterType::Boss)
        return;
    m_Boss = zombie;
    if (m_Trigger == TriggerType::BossSpawned) return Trigger();
    if (auto health = m_Boss->destroyableObject())
        health->HealthChanged.Add(this, &SpawnPointBossTriggered::OnBossHealthChanged);
}

void SpawnPointBossTriggered::OnBossHealthChanged(const std::optional<DamageInfo>& damage) {
    if (m_AlreadyTriggered || !damage || damage->damageAmount <= 0) return;
    // The health test is strict: at a threshold of 0.5 a ratio of exactly 0.5 does not fire yet.
    // The limb test includes its bound, so a count of 1 fires with the first lost limb.
    const bool fires = m_Trigger == TriggerType::BossHealthDepleted
                           ? m_TriggerHealth > m_Boss->destroyableObject()->healthRatio()
                           : m_Boss->detachedLimbCount() >= m_RemovedLimbCount;
    if (fires) Trigger();
}

void SpawnPointBossTriggered::Trigger() {
    // Set before the waves start, so that a health change raised meanwhile cannot start them
    // again.
    m_AlreadyTriggered = true;
    // The base version is named because this class overrides Spawn with an empty body, which would
    // start nothing.
    SpawnPoint::Spawn(m_ZombieSpawner);
}

}  // namespace Kelvo
