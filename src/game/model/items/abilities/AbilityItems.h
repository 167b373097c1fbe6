/*
 * Binds each ability row type to the template layers that fit its columns. The classes differ in
 * the row type, in the layers chosen and in a few extra getters, whose values the overrides in the
 * .cpp put into statistics and descriptions. Getters come as a current and next pair where a
 * statistic compares two levels, and stand alone where only the description uses the value. The
 * constructors are inherited from AbilityItemOf, so each item is made from a hero and an
 * AbilityItemSetup.
 */
#pragma once
#include <string>
#include <vector>

#include "game/model/items/abilities/AbilityItem.h"
#include "game/model/tables/abilities/AbilityBaseConfig.h"
#include "game/model/tables/abilities/AbilityDamageConfig.h"
#include "game/model/tables/abilities/AbilityDamageOverTimeConfig.h"
#include "game/model/tables/abilities/CriticalConfig.h"
#include "game/model/tables/abilities/DamageMagazineConfig.h"
#include "game/model/tables/abilities/ElectricTrapsConfig.h"
#include "game/model/tables/abilities/ExplosiveFrenzyConfig.h"
#include "game/model/tables/abilities/ExplosiveHeadsConfig.h"
#include "game/model/tables/abilities/ForceWaveSlowdownConfig.h"
#include "game/model/tables/abilities/ForceWaveStunConfig.h"
#include "game/model/tables/abilities/FrenzyConfig.h"
#include "game/model/tables/abilities/MolotovConfig.h"
#include "game/model/tables/abilities/PoisonFrenzyConfig.h"
#include "game/model/tables/abilities/TurretConfig.h"

// The ability item classes, one for each kind of ability table. Each adds the values its mission ability reads and
// the statistics its dialog shows after those of its base; a few fill their description with values.
namespace Kelvo {

using Statistics = std::vector<Engine::Ref<ItemStatistic>>;

// Shows just the common entries: those of ItemOf, then power, damage per second and cooldown.
class BaseAbilityItem : public AbilityItemOf<AbilityBaseConfigRow> {
public:
    using AbilityItemOf::AbilityItemOf;
};

// Adds no columns beyond the damage. MolotovAbilityItem starts from the same template, not from
// this class.
class DamageAbilityItem : public DamageAbilityItemOf<AbilityDamageConfigRow> {
public:
    using DamageAbilityItemOf::DamageAbilityItemOf;
};

class MolotovAbilityItem : public DamageAbilityItemOf<MolotovConfigRow> {
public:
    using DamageAbilityItemOf::DamageAbilityItemOf;
    // Cast to int32_t because its statistic is made by CreateInt(), where a change counts only if
    // the whole number rises.
    int32_t fireDamage() const { return Engine::CheckedCast<int32_t>(currentRow().fireDamage()); }
    int32_t nextFireDamage() const { return Engine::CheckedCast<int32_t>(nextRow().fireDamage()); }
    float fireDuration() const { return currentRow().fireDuration(); }
    float nextFireDuration() const { return nextRow().fireDuration(); }
    Statistics GetStatistics() const override;
};

class CriticalAbilityItem : public DurationAbilityItemOf<CriticalConfigRow> {
public:
    using DurationAbilityItemOf::DurationAbilityItemOf;
    // Used by the description and the statistic alike; the next level's value goes to the
    // statistic alone.
    float critical() const { return currentRow().critical(); }
    float nextLevelCritical() const { return nextRow().critical(); }
    std::string description() const override;
    Statistics GetStatistics() const override;
};

// The layers apply from the inside out: duration is appended first, then damage.
// DurationAbilityItemOf takes a row type and WithDamageOf takes a class, so the two cannot simply
// trade places.
class ElectricTrapsAbilityItem : public WithDamageOf<DurationAbilityItemOf<ElectricTrapsConfigRow>> {
public:
    using WithDamageOf::WithDamageOf;
};

class ExplosiveHeadsAbilityItem : public WithDamageOf<DurationAbilityItemOf<ExplosiveHeadsConfigRow>> {
public:
    using WithDamageOf::WithDamageOf;
    // Has no partner for the next level, because the value goes into the description and not into
    // a statistic.
    float probability() const { return currentRow().probability(); }
    std::string description() const override;
};

class FrenzyAbilityItem : public FrenzyItemOf<FrenzyConfigRow> {
public:
    using FrenzyItemOf::FrenzyItemOf;
};

// Both a frenzy and a damage item: it can be reached as IFrenzyAbilityItem and as
// IDamageAbilityItem.
class FrenzyExplosiveAbilityItem : public WithDamageOf<FrenzyItemOf<ExplosiveFrenzyConfigRow>> {
public:
    using WithDamageOf::WithDamageOf;
    float probability() const { return currentRow().probability(); }
    // Another name for nextLevelDamage() of the damage layer, so the two cannot drift apart.
    float nextDamage() const { return nextLevelDamage(); }
    std::string description() const override;
};

class PoisonFrenzyAbilityItem : public FrenzyItemOf<PoisonFrenzyConfigRow> {
public:
    using FrenzyItemOf::FrenzyItemOf;
    // Reads a damage() column, as WithDamageOf does, but the class leaves that layer out. The
    // value therefore gets the label for damage over time and does not make the item an
    // IDamageAbilityItem through that layer.
    float damageOverTime() const { return currentRow().damage(); }
    float nextDamageOverTime() const { return nextRow().damage(); }
    Statistics GetStatistics() const override;
};

class DamageAndMagazineAbilityItem : public WithDamageOf<AbilityItemOf<DamageMagazineConfigRow>> {
public:
    using WithDamageOf::WithDamageOf;
    // The column goes to CreateInt() without a CheckedCast, unlike the fire damage of
    // MolotovAbilityItem.
    int32_t magazine() const { return currentRow().magazineSize(); }
    int32_t nextLevelMagazine() const { return nextRow().magazineSize(); }
    Statistics GetStatistics() const override;
};

class DamageOverTimeAbilityItem : public WithDamageOf<AbilityItemOf<AbilityDamageOverTimeConfigRow>> {
public:
    using WithDamageOf::WithDamageOf;
    float time() const { return currentRow().time(); }
    float nextTime() const { return nextRow().time(); }
    Statistics GetStatistics() const override;
};

// Shares the rows and the statistics of its base; just the description differs, filled with time
// and damage.
class PipeBombAbilityItem : public DamageOverTimeAbilityItem {
public:
    using DamageOverTimeAbilityItem::DamageOverTimeAbilityItem;
    std::string description() const override;
};

/// Its slowdown lasts as long as the next level says, at the last level as long as that one.
class ForceWaveSlowdownAbilityItem : public AbilityItemOf<ForceWaveSlowdownConfigRow> {
public:
    using AbilityItemOf::AbilityItemOf;
    float movementSlowdown() const { return currentRow().movementSlowdown(); }
    float nextMovementSlowdown() const { return nextRow().movementSlowdown(); }
    float slowdownDuration() const { return nextRow().slowdownDuration(); }
    float nextSlowdownDuration() const { return nextRow().slowdownDuration(); }
    Statistics GetStatistics() const override;
};

class ForceWaveStunAbilityItem : public AbilityItemOf<ForceWaveStunConfigRow> {
public:
    using AbilityItemOf::AbilityItemOf;
    // Its own getter pair, since DurationAbilityItemOf reads a duration() column and this value
    // comes from stunLength().
    float stunLength() const { return currentRow().stunLength(); }
    float nextStunLength() const { return nextRow().stunLength(); }
    Statistics GetStatistics() const override;
};

class TurretAbilityItem : public WithDamageOf<AbilityItemOf<TurretConfigRow>> {
public:
    using WithDamageOf::WithDamageOf;
    int32_t magazine() const { return currentRow().magazineSize(); }
    int32_t nextLevelMagazine() const { return nextRow().magazineSize(); }
    // Declared here because the class is built without DurationAbilityItemOf; GetStatistics()
    // therefore adds the duration entry itself.
    float duration() const { return currentRow().duration(); }
    float nextLevelDuration() const { return nextRow().duration(); }
    Statistics GetStatistics() const override;
};

}  // namespace Kelvo
