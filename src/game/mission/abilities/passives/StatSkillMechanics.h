#pragma once
#include "game/mission/abilities/passives/PassiveSkillMechanicBase.h"

namespace Kelvo {

class DamagingProjectileSettings;
class DestroyableObject;
class GrenadeSettings;
class Map;
class ReloadingMiniGame;
class TapReloadingMiniGame;
class Zombie;
class ZombieSpawner;

// The passive skills that change a number once when the mission starts and change it back when it ends, or give
// a fixed change to what spawns.

/// Steadier guns for the benefiting heroes.
class AccuracyIncreaseSkillMechanic : public PassiveSkillMechanicBase {
public:
    static void Describe(Engine::Type<AccuracyIncreaseSkillMechanic>& type) {
        type.Name("Kelvo::AccuracyIncreaseSkillMechanic").Base<PassiveSkillMechanicBase>();
    }
    AccuracyIncreaseSkillMechanic() = default;
    explicit AccuracyIncreaseSkillMechanic(float accuracyBonus) : m_AccuracyBonus(accuracyBonus) {}
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;

private:
    float m_AccuracyBonus = 0;
};

/// Harder critical hits for the benefiting heroes.
class BonusCritDamageSkillMechanic : public PassiveSkillMechanicBase {
public:
    static void Describe(Engine::Type<BonusCritDamageSkillMechanic>& type) {
        type.Name("Kelvo::BonusCritDamageSkillMechanic").Base<PassiveSkillMechanicBase>();
    }
    BonusCritDamageSkillMechanic() = default;
    explicit BonusCritDamageSkillMechanic(float damageBonus) : m_DamageBonus(damageBonus) {}
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;

private:
    float m_DamageBonus = 0;
};

/// More critical hits for the benefiting heroes.
class CriticalBonusSkillMechanic : public PassiveSkillMechanicBase {
public:
    static void Describe(Engine::Type<CriticalBonusSkillMechanic>& type) {
        type.Name("Kelvo::CriticalBonusSkillMechanic").Base<PassiveSkillMechanicBase>();
    }
    CriticalBonusSkillMechanic() = default;
    explicit CriticalBonusSkillMechanic(float criticalChanceIncrease)
        : m_CriticalChanceIncrease(criticalChanceIncrease) {}
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;

private:
    float m_CriticalChanceIncrease = 0;
};

/// Shorter charges of the benefiting heroes' abilities; the first use of the mission charges shorter too.
class ReduceAbilityRechargeTimeSkillMechanic : public PassiveSkillMechanicBase {
public:
    static void Describe(Engine::Type<ReduceAbilityRechargeTimeSkillMechanic>& type) {
        type.Name("Kelvo::ReduceAbilityRechargeTimeSkillMechanic").Base<PassiveSkillMechanicBase>();
    }
    ReduceAbilityRechargeTimeSkillMechanic() = default;
    explicit ReduceAbilityRechargeTimeSkillMechanic(float secondsToReduce) : m_SecondsToReduce(secondsToReduce) {}
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;

private:
    void AddToChargeTimes(float seconds) const;

    float m_SecondsToReduce = 0;
};

/// Weaker enemies: every enemy set up from now on gets a smaller share of its health.
class ReduceEnemyHealthsSkillMechanic : public PassiveSkillMechanicBase {
public:
    static void Describe(Engine::Type<ReduceEnemyHealthsSkillMechanic>& type) {
        type.Name("Kelvo::ReduceEnemyHealthsSkillMechanic").Base<PassiveSkillMechanicBase>();
    }
    ReduceEnemyHealthsSkillMechanic() = default;
    explicit ReduceEnemyHealthsSkillMechanic(float healthReduction) : m_HealthReduction(healthReduction) {}
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;

private:
    float m_HealthReduction = 0;
};

/// More health for the attacked object (the player): the bonus in proportion to the health it has.
class IncreaseHealthSkillMechanic : public IPassiveSkillMechanic {
public:
    static void Describe(Engine::Type<IncreaseHealthSkillMechanic>& type) {
        type.Name("Kelvo::IncreaseHealthSkillMechanic").Base<IPassiveSkillMechanic>();
    }
    IncreaseHealthSkillMechanic() = default;
    explicit IncreaseHealthSkillMechanic(float healthIncrease) : m_HealthIncrease(healthIncrease) {}
    void Construct(Engine::Ref<Map> map) { m_Map = std::move(map); }
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;

private:
    float m_HealthIncrease = 0;
    Engine::Ref<Map> m_Map;
    Engine::Ref<DestroyableObject> m_HealedObject;
};

/// Slower enemies: each one spawned from now on walks at a share of its speed for good.
class SlowdownEnemiesSkillMechanic : public IPassiveSkillMechanic {
public:
    static void Describe(Engine::Type<SlowdownEnemiesSkillMechanic>& type) {
        type.Name("Kelvo::SlowdownEnemiesSkillMechanic").Base<IPassiveSkillMechanic>();
    }
    SlowdownEnemiesSkillMechanic() = default;
    /// The skill value is the share of speed taken away.
    explicit SlowdownEnemiesSkillMechanic(float slowdown) : m_SpeedMultiplier(1 - slowdown) {}
    void Construct(Engine::Ref<ZombieSpawner> zombieSpawner) { m_ZombieSpawner = std::move(zombieSpawner); }
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;

private:
    void OnAlienSpawned(const Engine::Ref<Zombie>& zombie);

    float m_SpeedMultiplier = 1;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
};

/// Slower enemy projectiles and grenades.
class SlowdownProjectilesSkillMechanic : public IPassiveSkillMechanic {
public:
    static void Describe(Engine::Type<SlowdownProjectilesSkillMechanic>& type) {
        type.Name("Kelvo::SlowdownProjectilesSkillMechanic").Base<IPassiveSkillMechanic>();
    }
    SlowdownProjectilesSkillMechanic() = default;
    explicit SlowdownProjectilesSkillMechanic(float speedScale) : m_SpeedScale(speedScale) {}
    void Construct(Engine::Optional<Engine::Ref<DamagingProjectileSettings>> projectileSettings,
                   Engine::Optional<Engine::Ref<GrenadeSettings>> grenadeSettings);
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;

private:
    void Scale(float factor) const;

    float m_SpeedScale = 0;
    Engine::Ref<DamagingProjectileSettings> m_ProjectileSettings;
    Engine::Ref<GrenadeSettings> m_GrenadeSettings;
};

/// A wider perfect part of the tap reload, on whichever tap game the reloads use.
class EasierPerfectReloadSkillMechanic : public IPassiveSkillMechanic {
public:
    static void Describe(Engine::Type<EasierPerfectReloadSkillMechanic>& type) {
        type.Name("Kelvo::EasierPerfectReloadSkillMechanic").Base<IPassiveSkillMechanic>();
    }
    EasierPerfectReloadSkillMechanic() = default;
    explicit EasierPerfectReloadSkillMechanic(float perfectZoneScale) : m_PerfectZoneScale(perfectZoneScale) {}
    void Construct(Engine::Ref<ReloadingMiniGame> miniGame) { m_ReloadingGame = std::move(miniGame); }
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;
    const Engine::Ref<TapReloadingMiniGame>& affectedMiniGame() const { return m_AffectedMiniGame; }

private:
    void OnBeforeStartReloading();

    float m_PerfectZoneScale = 0;
    Engine::Ref<ReloadingMiniGame> m_ReloadingGame;
    Engine::Ref<TapReloadingMiniGame> m_AffectedMiniGame;
};

}  // namespace Kelvo
