#pragma once
#include <optional>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/enemies/spawning/SpawnPointConfig.h"

namespace Kelvo {

class CheckPoint;
class EnemyInGameIntroductionManager;
class ZombiesSubstitutionManager;

/// The enemy kinds a versus mini-game spawn point may send, in order, repeats allowed.
class VersusSpawnPool : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<VersusSpawnPool>& type);
    std::vector<Engine::Ref<ZombieType>> GetUsedAlienTypes() const { return zombiePool; }

    std::vector<Engine::Ref<ZombieType>> zombiePool;
};

/// The configuration of a versus mini-game point: the pool its enemy is chosen from.
struct SpawnPointSingleZombieConfig : ISpawnPointConfig {
    static void Describe(Engine::Type<SpawnPointSingleZombieConfig>& type);

    Engine::Ref<VersusSpawnPool> versusZombiePool;
};

/// Sends one enemy of its pool near the player when the versus mini-game tells it to, reserving no room under
/// the limit: a reinforced one that grows in larger than its kind. Providers never start it, and it counts in no
/// estimate of the mission's enemies. On a route it belongs to the checkpoint after which the opponent may send.
class SpawnPointVersusMinigame : public SpawnPointBaseOf<SpawnPointSingleZombieConfig> {
public:
    static void Describe(Engine::Type<SpawnPointVersusMinigame>& type);
    void Construct(Engine::Optional<Engine::Ref<EnemyInGameIntroductionManager>> introductions,
                   Engine::Optional<Engine::Ref<ZombiesSubstitutionManager>> substitutions);

    /// The sent enemy's size against its kind's, and how it grows in.
    static constexpr float kSpawnedAlienScale = 1.3f;
    static constexpr float kAlienScaleTime = 0.4f;
    static constexpr float kAlienScaleDelay = 0.25f;

    bool isSpawning() const override { return false; }
    bool depleted() const override { return false; }
    bool isUsedAtMissionStart() const override { return false; }
    void Spawn(Engine::Ref<ZombieSpawner> spawner) override;
    void StopSpawning() override {}
    std::vector<Engine::Ref<ZombieType>> GetUsedAlienTypes() const override;
    /// Replaces, in this match's copy of the pool, each kind the player has not met by its introduced substitute;
    /// the shared pool asset is left alone.
    void SwapNonIntroducedEnemies() override;

    /// The kind this point sends in this match: entry `randomValue` of its pool; none outside the pool.
    void AssignRandomZombieType(int32_t randomValue);
    const Engine::Ref<ZombieType>& selectedZombie() const { return m_SelectedZombie; }
    size_t poolSize() const { return pool().size(); }
    /// The kinds this point draws from in this match: its own copy once swapped, else the pool asset's.
    const std::vector<Engine::Ref<ZombieType>>& pool() const;
    /// How much a sent enemy's health and armour are raised, as the match's constants say.
    void SetMultipliers(float health, float armour) {
        m_HealthMultiplier = health;
        m_ArmourMultiplier = armour;
    }

    /// The checkpoint after which the opponent may send; none on a map held from one post.
    Engine::Ref<CheckPoint> playerVsPlayerTriggerPoint;

private:
    Engine::Ref<EnemyInGameIntroductionManager> m_Introductions;
    Engine::Ref<ZombiesSubstitutionManager> m_Substitutions;
    std::optional<std::vector<Engine::Ref<ZombieType>>> m_MatchPool;
    Engine::Ref<ZombieType> m_SelectedZombie;
    float m_HealthMultiplier = 1;
    float m_ArmourMultiplier = 1;
};

}  // namespace Kelvo
