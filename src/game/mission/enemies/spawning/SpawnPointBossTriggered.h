#pragma once
#include "game/mission/enemies/spawning/SpawnPoint.h"

namespace Kelvo {

struct DamageInfo;

/// A wave point that ignores its provider: its waves start when a boss spawns, is hurt below a share of its
/// health, or loses limbs.
class SpawnPointBossTriggered : public SpawnPoint {
public:
    enum class TriggerType : int32_t { BossSpawned = 0, BossHealthDepleted = 1, BossLimbWasRemoved = 2 };

    static void Describe(Engine::Type<SpawnPointBossTriggered>& type);
    /// After the wave point's own injection.
    void Construct(Engine::Ref<ZombieSpawner> zombieSpawner);

    void Spawn(Engine::Ref<ZombieSpawner> /*spawner*/) override {}
    const Engine::Ref<Zombie>& boss() const { return m_Boss; }

    TriggerType m_Trigger = TriggerType::BossSpawned;
    float m_TriggerHealth = 0.8f;
    int32_t m_RemovedLimbCount = 1;

private:
    void OnAlienSpawned(const Engine::Ref<Zombie>& zombie);
    void OnBossHealthChanged(const std::optional<DamageInfo>& damage);
    void Trigger();

    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<Zombie> m_Boss;
    bool m_AlreadyTriggered = false;
};

inline void Describe(Engine::EnumType<SpawnPointBossTriggered::TriggerType>& type) {
    KELVO_ENUM_VALUES(type, SpawnPointBossTriggered::TriggerType, BossSpawned, BossHealthDepleted, BossLimbWasRemoved);
}

}  // namespace Kelvo
