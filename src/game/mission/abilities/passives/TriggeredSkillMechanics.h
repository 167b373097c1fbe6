/*
 * Holds the settings and running state of skills that react to the fight. A mechanic is built with
 * its skill values, receives its game objects through Construct where it has one, and is then
 * switched by Activate and Deactivate. In between it remembers what it has given out, as a flag, a
 * sum, a map of enemies or a list of guns, because Deactivate reverses exactly that. The default
 * constructors leave the skill values at zero.
 */
#pragma once
#include <map>
#include <memory>
#include <set>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/mission/abilities/passives/PassiveSkillMechanicBase.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/weapons/WeaponBase.h"

namespace Kelvo {

class ChainKillCounter;
class DestroyableObject;
class Hero;
class Map;
class ReloadingMiniGame;
class Zombie;
class ZombieDetector;
class ZombieSpawner;

// The passive skills whose effect depends on what happens in the fight.

/// Harder bullets while a chain of headshot kills has reached its length.
class BonusDamageAfterHeadshotsSkillMechanic : public PassiveSkillMechanicBase {
public:
    static void Describe(Engine::Type<BonusDamageAfterHeadshotsSkillMechanic>& type) {
        type.Name("Kelvo::BonusDamageAfterHeadshotsSkillMechanic").Base<PassiveSkillMechanicBase>();
    }
    BonusDamageAfterHeadshotsSkillMechanic() = default;
    BonusDamageAfterHeadshotsSkillMechanic(float bonusDamage, int32_t headshotCount)
        : m_BonusDamage(bonusDamage), m_HeadshotCount(headshotCount) {}
    void Construct(Engine::Ref<ChainKillCounter> chainKillCounter) { m_ChainKillCounter = std::move(chainKillCounter); }
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;
    bool isBonusActive() const { return m_IsBonusActive; }

private:
    void OnChainKillIncrease(int chainLength);
    void OnChainKillEnd();
    void SetBonus(bool active);

    // Must keep its value while the bonus is active, since the same amount is subtracted when it
    // ends.
    float m_BonusDamage = 0;
    int32_t m_HeadshotCount = 0;
    bool m_IsBonusActive = false;
    Engine::Ref<ChainKillCounter> m_ChainKillCounter;
};

/// Harder bullets while the player's health is low.
class BonusDamageIfHealthIsLowSkillMechanic : public PassiveSkillMechanicBase {
public:
    static void Describe(Engine::Type<BonusDamageIfHealthIsLowSkillMechanic>& type) {
        type.Name("Kelvo::BonusDamageIfHealthIsLowSkillMechanic").Base<PassiveSkillMechanicBase>();
    }
    BonusDamageIfHealthIsLowSkillMechanic() = default;
    BonusDamageIfHealthIsLowSkillMechanic(float damageBonus, float hpThreshold)
        : m_DamageBonus(damageBonus), m_HpThreshold(hpThreshold) {}
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;
    bool isBonusActive() const { return m_IsBonusActive; }

private:
    // The change itself isn't read; the handler looks up the current health ratio instead, so it
    // needs no value in the optional.
    void OnHealthChanged(const std::optional<DamageInfo>& change);
    void OnRefilled();
    void UpdateBonus();
    void SetBonus(bool active);

    float m_DamageBonus = 0;
    // A health ratio, not an amount of health; the bonus is on below it and off at exactly this
    // value.
    float m_HpThreshold = 0;
    Engine::Ref<DestroyableObject> m_MainDestroyable;
    bool m_IsBonusActive = false;
};

/// Faster fire while at least three seen enemies are within reach.
class FastShootIfEnemiesAreNearSkillMechanic : public PassiveSkillMechanicBase {
public:
    // In milliseconds. A change in the number of near enemies can go unnoticed for about this
    // long.
    static constexpr int UPDATE_DELAY = 100;
    static constexpr int kPanicCount = 3;

    static void Describe(Engine::Type<FastShootIfEnemiesAreNearSkillMechanic>& type) {
        type.Name("Kelvo::FastShootIfEnemiesAreNearSkillMechanic").Base<PassiveSkillMechanicBase>();
    }
    FastShootIfEnemiesAreNearSkillMechanic() = default;
    FastShootIfEnemiesAreNearSkillMechanic(float distance, float rateOfFireBonus)
        : m_Distance(distance), m_RateOfFireBonus(rateOfFireBonus) {}
    void Construct(Engine::Ref<PlayerController> playerController);
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;
    bool isPanicking() const { return m_Panic; }

private:
    // Counts at intervals until the token is cancelled. Activate starts it without awaiting it, so
    // the token is the way to stop it.
    Engine::Task<> Watch(Engine::CancellationToken token);
    void SetPanic(bool panic);

    float m_Distance = 0;
    float m_RateOfFireBonus = 0;
    // Refuses a second activation while one is running; m_Panic tells separately whether the rate
    // bonus is on the guns.
    bool m_IsActive = false;
    bool m_Panic = false;
    std::unique_ptr<Engine::CancellationSource> m_CancellationToken;
    Engine::Ref<ZombieDetector> m_ZombieDetector;
};

/// Harder first hit on each enemy, when a benefiting hero lands it.
class FirstHitDamageBonusSkillMechanic : public PassiveSkillMechanicBase {
public:
    static void Describe(Engine::Type<FirstHitDamageBonusSkillMechanic>& type) {
        type.Name("Kelvo::FirstHitDamageBonusSkillMechanic").Base<PassiveSkillMechanicBase>();
    }
    FirstHitDamageBonusSkillMechanic() = default;
    explicit FirstHitDamageBonusSkillMechanic(float bonusDamage) : m_BonusDamage(bonusDamage) {}
    void Construct(Engine::Ref<ZombieSpawner> zombieSpawner) { m_ZombieSpawner = std::move(zombieSpawner); }
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;
    size_t trackedCount() const { return m_TrackedZombies.size(); }

    // Public because the function object in the enemy's modifier list calls it from outside the
    // class. It changes state even when it adds no damage, since it marks the enemy as hit, so it
    // must run once per real hit.
    DamageInfo Modify(DamageInfo hit, const Engine::Ref<Zombie>& zombie);

private:
    void OnAlienSpawned(const Engine::Ref<Zombie>& zombie);
    void OnDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo& hit);
    void Forget(Zombie* zombie);

    float m_BonusDamage = 0;
    bool m_IsActive = false;
    // Enemies already hit in their current life. The pointers are compared but not dereferenced,
    // and they are erased at both spawn and death, so an address used again starts unmarked.
    std::set<Zombie*> m_FirstHits;
    // The raw key serves the lookup, while the weak value tells Deactivate whether the enemy still
    // exists before it is touched.
    std::map<Zombie*, Engine::Weak<Zombie>> m_TrackedZombies;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
};

/// Harder hits on enemies whose health is low, by the benefiting heroes' bullets.
class HighDamageAgainstLowHealthSkillMechanic : public PassiveSkillMechanicBase {
public:
    static void Describe(Engine::Type<HighDamageAgainstLowHealthSkillMechanic>& type) {
        type.Name("Kelvo::HighDamageAgainstLowHealthSkillMechanic").Base<PassiveSkillMechanicBase>();
    }
    HighDamageAgainstLowHealthSkillMechanic() = default;
    HighDamageAgainstLowHealthSkillMechanic(float damageBonus, float hpThreshold)
        : m_DamageBonus(damageBonus), m_HpThreshold(hpThreshold) {}
    void Construct(Engine::Ref<ZombieSpawner> zombieSpawner) { m_ZombieSpawner = std::move(zombieSpawner); }
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;

    // Keeps no record of earlier hits, so the bonus applies to each matching hit for as long as
    // the enemy's health stays low.
    DamageInfo Modify(DamageInfo hit, const Engine::Ref<Zombie>& zombie);

private:
    void OnAlienSpawned(const Engine::Ref<Zombie>& zombie);

    float m_DamageBonus = 0;
    // Inclusive, unlike the limit in BonusDamageIfHealthIsLowSkillMechanic: an enemy at exactly
    // this health ratio counts as low.
    float m_HpThreshold = 0;
    // Entries stay after an enemy's death, as its modifier does, and go in Deactivate. A returning
    // enemy reuses its entry, so the map doesn't grow with each life.
    std::map<Zombie*, Engine::Weak<Zombie>> m_ModifiedZombies;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
};

/// Harder bullets after each perfect reload, up to a number of reloads.
class PerfectReloadBonusDamageSkillMechanic : public PassiveSkillMechanicBase {
public:
    static void Describe(Engine::Type<PerfectReloadBonusDamageSkillMechanic>& type) {
        type.Name("Kelvo::PerfectReloadBonusDamageSkillMechanic").Base<PassiveSkillMechanicBase>();
    }
    PerfectReloadBonusDamageSkillMechanic() = default;
    PerfectReloadBonusDamageSkillMechanic(float bonusDamage, float maxStackSize)
        : m_BonusDamage(bonusDamage), m_MaxStackSize(maxStackSize) {}
    void Construct(Engine::Ref<ReloadingMiniGame> reloadingGame) { m_ReloadingGame = std::move(reloadingGame); }
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;
    float accumulatedBonusDamage() const { return m_AccumulatedBonusDamage; }

private:
    void OnSuccessSpeedUpCompleted(bool perfectReload);

    float m_BonusDamage = 0;
    float m_MaxStackSize = 0;
    // The damage now added to the guns, in damage and not in reloads. It grows in step with
    // AddBulletDamage; if the two drifted apart, Deactivate would leave the guns changed.
    float m_AccumulatedBonusDamage = 0;
    // Counts only the perfect reloads that added damage, so it stops growing once the stack is
    // full.
    float m_NumberOfReloads = 0;
    Engine::Ref<ReloadingMiniGame> m_ReloadingGame;
};

/// Hurts whoever hurts the player, up to a fixed amount a hit.
class ReflectDamageSkillMechanic : public PassiveSkillMechanicBase {
public:
    // Shared by the calls that add and remove the modifier, which have to pass the same value.
    static constexpr int kPriority = 90;

    static void Describe(Engine::Type<ReflectDamageSkillMechanic>& type) {
        type.Name("Kelvo::ReflectDamageSkillMechanic").Base<PassiveSkillMechanicBase>();
    }
    ReflectDamageSkillMechanic() = default;
    explicit ReflectDamageSkillMechanic(float reflectedDamage) : m_ReflectedDamage(reflectedDamage) {}
    void Construct(Engine::Ref<Map> map);
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;

    DamageInfo Reflect(DamageInfo hit);

private:
    // An upper limit in damage, not a share of the hit; smaller hits are sent back at their own
    // amount.
    float m_ReflectedDamage = 0;
    // Carries the modifier, and also stands in as the body that was struck when a hit names no
    // part.
    Engine::Ref<DestroyableObject> m_Target;
};

/// Every n-th hit of a benefiting hero's gun stuns what it struck, once the bullet has flown there.
class StunningBulletsSkillMechanic : public PassiveSkillMechanicBase {
public:
    static void Describe(Engine::Type<StunningBulletsSkillMechanic>& type) {
        type.Name("Kelvo::StunningBulletsSkillMechanic").Base<PassiveSkillMechanicBase>();
    }
    StunningBulletsSkillMechanic() = default;
    StunningBulletsSkillMechanic(int32_t luckyBulletNumber, float stunDuration)
        : m_LuckyBulletNumber(luckyBulletNumber), m_StunDuration(stunDuration) {}
    void Activate(const Engine::Ref<PassiveSkillDefinition>& definition) override;
    void Deactivate() override;

private:
    void OnEntitiesHit(const Engine::Ref<IIngameHero>& member, const Engine::Ref<WeaponBase>& weapon,
                       const WeaponBase::HitTable& hits);
    // Static, with all it needs passed by value, so a stun still on its way doesn't touch the
    // mechanic. For the same reason Deactivate doesn't stop it: a bullet already in flight still
    // stuns.
    static Engine::Task<> StunAfter(float seconds, Engine::Weak<Zombie> zombie, uint32_t life, float duration);

    // At the default of 0 no hit is lucky, because the count is already 1 when it is first
    // compared.
    int32_t m_LuckyBulletNumber = 0;
    float m_StunDuration = 0;
    // Hits since the hero's last lucky one. Activate and Deactivate both clear it, so no count
    // carries over into the next activation.
    std::map<const IIngameHero*, int32_t> m_ShotCounts;
    // The guns whose event holds a callback into this mechanic. Weak, so that the list keeps no
    // discarded gun alive.
    std::vector<Engine::Weak<WeaponBase>> m_EntityHitCallbacks;
};

}  // namespace Kelvo
