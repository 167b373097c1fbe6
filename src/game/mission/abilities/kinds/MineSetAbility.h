#pragma once
#include <vector>

#include "engine/scene/Transform.h"
#include "game/mission/abilities/AbilityMissionSetting.h"
#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"

namespace Kelvo {

class AlienTargeting;
class AttackTarget;
class KelvoGameManager;
class KelvoPool;
class PlayerController;
class SpawnPointBase;
class ZombieSpawner;

/// Where a mission wants the mines: the way its enemies come from and, when overriding, the place to lay them.
class MineAbilitySetting : public AbilityMissionSetting {
public:
    static void Describe(Engine::Type<MineAbilitySetting>& type) {
        type.Name("Kelvo::MineAbilitySetting")
            .Base<AbilityMissionSetting>()
            .Field("enemyIncomingDirection", &MineAbilitySetting::m_EnemyIncomingDirection)
            .Field("isOverridingSpawnPosition", &MineAbilitySetting::m_IsOverridingSpawnPosition)
            .Field("mineSpawnPlace", &MineAbilitySetting::m_MineSpawnPlace);
    }
    /// Its forward is the way the enemies come from.
    const Engine::Ref<Engine::Transform>& enemyIncomingDirection() const { return m_EnemyIncomingDirection; }
    bool spawnPositionWasOverrided() const { return m_IsOverridingSpawnPosition && m_MineSpawnPlace; }
    /// The place to lay the mines when the setting overrides it; the zero vector and false otherwise.
    bool HasOverridedSpawnPosition(Engine::Vector3& spawnPosition) const {
        spawnPosition = spawnPositionWasOverrided() ? m_MineSpawnPlace->position() : Engine::Vector3(0);
        return spawnPositionWasOverrided();
    }

    Engine::Ref<Engine::Transform> m_EnemyIncomingDirection;
    bool m_IsOverridingSpawnPosition = false;
    Engine::Ref<Engine::Transform> m_MineSpawnPlace;
};

/// Scatters a fan of mines ahead of the defended place, across the way the enemies are expected to come: the
/// hero taps a phone, and once the hands are ready the mines are tossed spinning from just ahead of the place,
/// land, and wait for an enemy to step on them. They never give up on their own.
class MineSetAbility : public DamageAbility {
public:
    static void Describe(Engine::Type<MineSetAbility>& type) {
        type.Name("Kelvo::MineSetAbility").Base<DamageAbility>();
    }
    /// How high above the base the mines are let go.
    static constexpr float m_SpawnHeight = 1.3f;

    AbilityCategory category() const override { return AbilityCategory::Defensive; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    /// Only while the player holds a position: not on the move, and at a blocking stop with a crowd about.
    bool CanBeUsedByAutoPlay() override;
    void Scale(float scale) { damage *= scale; }

    /// Lays the fan where the mission's defended place and its setting say.
    void SpawnMines();
    void SpawnMines(Engine::Vector3 basePosition, Engine::Quaternion baseRotation);
    /// The base place and facing of the fan for the running mission.
    std::pair<Engine::Vector3, Engine::Quaternion> ChooseBase() const;
    /// The yaw of the k-th mine: straight ahead, then alternately right and left, widening.
    static float MineYaw(int32_t k, float spreadAngle);
    /// Of the approach directions, the one that agrees most with the others; the earliest on equal scores.
    static Engine::Vector3 MostAgreed(const std::vector<Engine::Vector3>& directions);
    /// The first leg of the way from the base to each spawn point that still spawns, or to the end of its enemies'
    /// fixed path: where its enemies will come from. A point with no way there gives nothing.
    static std::vector<Engine::Vector3> SpawnPointApproaches(const std::vector<Engine::Ref<SpawnPointBase>>& points,
                                                             Engine::Vector3 base);
    const Engine::Ref<MineSetAbilitySetup>& abilitySetup() const { return m_AbilitySetup; }

protected:
    Engine::Task<> LoadResourcesAsync() override;

private:
    Engine::Task<> StartAbilityWithDelay(Engine::Routine hands);
    /// The ways the enemies approach an escorted target, as seen from the base.
    std::vector<Engine::Vector3> ApproachDirections(Engine::Vector3 base) const;

    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<MineSetAbilitySetup> m_AbilitySetup;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<KelvoGameManager> m_GameManager;
};

}  // namespace Kelvo
