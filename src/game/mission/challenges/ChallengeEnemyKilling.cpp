/*
 * Feeds the hits and deaths of spawned enemies to the challenges that count them. Init subscribes
 * to the spawner, and each spawned enemy with a health object is then subscribed in turn, so its
 * events reach OnEnemyHealthChange and OnEnemyDeath of the concrete kind. An enemy is let go at
 * its death or, if it still lives, in Dispose. The kinds that count distinct enemies remember
 * those already hit, so that a later hit or the death adds nothing.
 */
#include "game/mission/challenges/ChallengeEnemyKilling.h"

#include <algorithm>

#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/hazards/Barrel.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(ChallengeEnemyKillingBase);
KELVO_REGISTER(ChallengeCountingHits);
KELVO_REGISTER(ChallengeHeadshotKills);
KELVO_REGISTER(ChallengeHeadshots);
KELVO_REGISTER(ChallengeCriticalHits);
KELVO_REGISTER(ChallengeCriticalKills);
KELVO_REGISTER(ChallengeLeaderKills);
KELVO_REGISTER(ChallengeHitEnemiesWithLeader);
KELVO_REGISTER(ChallengeHitEnemiesWithBarrel);

void ChallengeEnemyKillingBase::Init(const ChallengeReferences& references) {
    Reset();
    m_ZombieSpawner = references.zombieSpawner;
    if (m_ZombieSpawner) m_ZombieSpawner->AlienSpawned.Add(this, &ChallengeEnemyKillingBase::ZombieSpawned);
}

void ChallengeEnemyKillingBase::ZombieSpawned(const Ref<Zombie>& zombie) {
    Ref<DestroyableObject> health = zombie ? zombie->destroyableObject() : nullptr;
    if (!health) return;
    m_Enemies.push_back({Engine::Weak<Engine::Object>(zombie.get()), health});
    health->HealthChanged.Add(this, [this](const std::optional<DamageInfo>& hit) { OnEnemyHealthChange(hit); });
    health->Dead.Add(this, [this](const Ref<DestroyableObject>& body, const DamageInfo& hit) {
        const Ref<IGameEntity> enemy = body ? body->owner() : nullptr;
        // The kind hears of the death first, and only then are the hooks and the holder dropped.
        OnEnemyDeath(hit, enemy);
        Unhook(body);
    });
}

void ChallengeEnemyKillingBase::Unhook(const Ref<DestroyableObject>& health) {
    if (!health) return;
    health->HealthChanged.RemoveAll(this);
    health->Dead.RemoveAll(this);
    std::erase_if(m_Enemies, [&health](const EnemyHolder& holder) { return holder.health == health; });
}

// Undoes the hooks taken in Init and ZombieSpawned. The cleared spawner reference and the emptied
// list leave a second call with nothing to do.
void ChallengeEnemyKillingBase::Dispose() {
    Challenge::Dispose();
    if (m_ZombieSpawner) m_ZombieSpawner->AlienSpawned.Remove(this, &ChallengeEnemyKillingBase::ZombieSpawned);
    m_ZombieSpawner = {};
    while (!m_Enemies.empty()) {
        Ref<DestroyableObject> health = m_Enemies.back().health;
        m_Enemies.pop_back();
        if (health) {
            health->HealthChanged.RemoveAll(this);
            health->Dead.RemoveAll(this);
        }
    }
}

bool ChallengeEnemyKillingBase::IsPlayerHeadshot(const std::optional<DamageInfo>& hit) {
    return hit && hit->headshot && hit->IsFrom<PlayerController>();
}

bool ChallengeEnemyKillingBase::IsPlayerCritical(const std::optional<DamageInfo>& hit) {
    return hit && hit->HasType(DamageInfo::Critical) && hit->IsFrom<PlayerController>();
}

bool ChallengeLeaderKills::CountsKill(const DamageInfo& hit) const {
    return hit.IsFrom<PlayerController>() || hit.IsFrom<Barrel>();
}

bool ChallengeHitEnemiesWithLeader::FromCounted(const DamageInfo& hit) const { return hit.IsFrom<PlayerController>(); }

bool ChallengeHitEnemiesWithBarrel::FromCounted(const DamageInfo& hit) const { return hit.damageFrom.Is<Barrel>(); }

void ChallengeHitEnemiesWithLeader::CountEnemy() {
    ++m_HitEnemiesCount;
    if (targetValue1() <= static_cast<float>(m_HitEnemiesCount)) {
        m_Success = true;
        // Both handlers return early after a success, so the stored addresses have no further use.
        m_EnemiesHit.clear();
    }
}

void ChallengeHitEnemiesWithLeader::OnEnemyHealthChange(const std::optional<DamageInfo>& hit) {
    if (m_Success || !hit || !FromCounted(*hit) || !hit->part) return;
    Ref<DestroyableObject> body = hit->part->destroyableObject();
    const void* enemy = body && body->owner() ? static_cast<const void*>(body->owner().object()) : nullptr;
    if (!enemy || m_EnemiesHit.contains(enemy)) return;
    // CountEnemy runs before the insert because success clears the set: with a target of 3, the
    // third enemy ends the count and its address is not stored.
    CountEnemy();
    if (!m_Success) m_EnemiesHit.insert(enemy);
}

void ChallengeHitEnemiesWithLeader::OnEnemyDeath(const DamageInfo& hit, const Ref<IGameEntity>& enemy) {
    if (m_Success) return;
    const void* key = enemy ? static_cast<const void*>(enemy.object()) : nullptr;
    // An enemy in the set was counted when it was hit, so its death only removes the address,
    // which a later enemy could reuse. A death without an entry may still count below, as that
    // enemy's one hit.
    if (key && m_EnemiesHit.erase(key)) return;
    if (CountsDeaths() && FromCounted(hit)) CountEnemy();
}

}  // namespace Kelvo
