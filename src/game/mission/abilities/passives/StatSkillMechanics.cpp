/*
 * Implements skills that shift a value for the length of a mission: gun accuracy and criticals,
 * ability charge times, health, speeds and the perfect-reload zone. Several mechanics change a
 * number in Activate and apply the opposite change in Deactivate, so the two calls must come in
 * pairs. They adjust the current value and do not restore a saved one, which lets several skills
 * change the same number. The enemy slowdown and the easier reload subscribe to an event in
 * Activate instead and do their work in its handler.
 */
#include "game/mission/abilities/passives/StatSkillMechanics.h"

#include "game/mission/abilities/AbstractAbility.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/hazards/DamagingProjectileSettings.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/ammo/GrenadeSettings.h"
#include "game/mission/weapons/reloading/BaseReloadingMiniGameProvider.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"
#include "game/model/passives/PassiveSkillDefinition.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(AccuracyIncreaseSkillMechanic);
KELVO_REGISTER(BonusCritDamageSkillMechanic);
KELVO_REGISTER(CriticalBonusSkillMechanic);
KELVO_REGISTER(ReduceAbilityRechargeTimeSkillMechanic);
KELVO_REGISTER(ReduceEnemyHealthsSkillMechanic);
KELVO_REGISTER(IncreaseHealthSkillMechanic);
KELVO_REGISTER(SlowdownEnemiesSkillMechanic);
KELVO_REGISTER(SlowdownProjectilesSkillMechanic);
KELVO_REGISTER(EasierPerfectReloadSkillMechanic);

namespace {

/// Adds to one value of every benefiting gun's fire setup.
template <class Field>
void AddToFireSetups(const std::vector<Engine::Ref<IIngameHero>>& members, Field field, float amount) {
    // The field is a pointer to a member of the fire setup, so one loop serves accuracy, critical
    // chance and critical damage. A member without a gun, or a gun without a setup, is passed
    // over.
    for (const auto& member : members) {
        Engine::Ref<BulletWeaponBase> weapon = member ? member->weapon() : Engine::Ref<BulletWeaponBase>();
        if (weapon && weapon->fireSetup()) (*weapon->fireSetup()).*field += amount;
    }
}

}  // namespace

void AccuracyIncreaseSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& definition) {
    // The chosen members are kept so that Deactivate goes back to the same ones, even if the
    // filters or the enabled wingmen would give another choice by then.
    m_BenefitingHeroes = FilterTeamMembers(FiltersOf(definition));
    AddToFireSetups(m_BenefitingHeroes, &WeaponFireSetup::accuracy, m_AccuracyBonus);
}

void AccuracyIncreaseSkillMechanic::Deactivate() {
    AddToFireSetups(m_BenefitingHeroes, &WeaponFireSetup::accuracy, -m_AccuracyBonus);
}

void BonusCritDamageSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& definition) {
    m_BenefitingHeroes = FilterTeamMembers(FiltersOf(definition));
    AddToFireSetups(m_BenefitingHeroes, &WeaponFireSetup::criticalDamageBonus, m_DamageBonus);
}

void BonusCritDamageSkillMechanic::Deactivate() {
    AddToFireSetups(m_BenefitingHeroes, &WeaponFireSetup::criticalDamageBonus, -m_DamageBonus);
}

void CriticalBonusSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& definition) {
    m_BenefitingHeroes = FilterTeamMembers(FiltersOf(definition));
    AddToFireSetups(m_BenefitingHeroes, &WeaponFireSetup::critical, m_CriticalChanceIncrease);
}

void CriticalBonusSkillMechanic::Deactivate() {
    AddToFireSetups(m_BenefitingHeroes, &WeaponFireSetup::critical, -m_CriticalChanceIncrease);
}

void ReduceAbilityRechargeTimeSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& definition) {
    m_BenefitingHeroes = FilterTeamMembers(FiltersOf(definition));
    // The sign is reversed compared with the gun bonuses, since the skill takes time away: a
    // charge of 30 seconds with a reduction of 5 becomes 25, and Deactivate adds the 5 back.
    AddToChargeTimes(-m_SecondsToReduce);
}

void ReduceAbilityRechargeTimeSkillMechanic::Deactivate() { AddToChargeTimes(m_SecondsToReduce); }

void ReduceAbilityRechargeTimeSkillMechanic::AddToChargeTimes(float seconds) const {
    // Each change restarts that ability's charge, so the first use of the mission charges the shorter time too.
    for (const auto& member : m_BenefitingHeroes)
        if (auto ability = member ? member->ability() : Engine::Ref<AbstractAbility>())
            ability->SetChargeTime(ability->chargeSeconds() + seconds);
}

// The reduction goes into the mission's shared enemy bonus, so a bonus of 0.5 and a reduction of
// 0.25 leave 0.25 until Deactivate adds it back. The definition's filters play no part, since they
// choose heroes and this acts on enemies.
void ReduceEnemyHealthsSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& /*definition*/) {
    if (auto setting = m_GameManager ? m_GameManager->missionSetting() : Engine::Ref<MissionSetting>())
        setting->enemyHpBonus(setting->enemyHpBonus() - m_HealthReduction);
}

void ReduceEnemyHealthsSkillMechanic::Deactivate() {
    if (auto setting = m_GameManager ? m_GameManager->missionSetting() : Engine::Ref<MissionSetting>())
        setting->enemyHpBonus(setting->enemyHpBonus() + m_HealthReduction);
}

void IncreaseHealthSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& /*definition*/) {
    // The object is stored because the attack target may be another one by the time of Deactivate.
    m_HealedObject =
        PassiveSkillMechanicBase::AttackedObjectOf(m_Map ? m_Map->missionSetting() : Engine::Ref<MissionSetting>());
    if (!m_HealedObject) return;
    // The ratio is read before the maximum changes, as the new maximum could alter it. A bonus of
    // 40 adds 40 at a ratio of 1 and 20 at a ratio of 0.5, to the maximum first and then through
    // Heal.
    const float increase = m_HealthIncrease * m_HealedObject->healthRatio();
    m_HealedObject->maxHP(m_HealedObject->maxHP() + increase);
    m_HealedObject->Heal(increase, false);
}

void IncreaseHealthSkillMechanic::Deactivate() {
    // No stored object means Activate found nothing to strengthen, so there is nothing to take
    // back.
    if (!m_HealedObject) return;
    const float increase = m_HealthIncrease * m_HealedObject->healthRatio();
    m_HealedObject->maxHP(m_HealedObject->maxHP() - increase);
    m_HealedObject->Heal(-increase, false);
}

// Only zombies announced after this point are slowed; those already on the field are left alone.
void SlowdownEnemiesSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& /*definition*/) {
    if (m_ZombieSpawner) m_ZombieSpawner->AlienSpawned.Add(this, &SlowdownEnemiesSkillMechanic::OnAlienSpawned);
}

// Stops the slowing of later spawns. The zombies already slowed are not touched here. The removal
// names the same object and method as the subscription, which is how the two are matched.
void SlowdownEnemiesSkillMechanic::Deactivate() {
    if (m_ZombieSpawner) m_ZombieSpawner->AlienSpawned.Remove(this, &SlowdownEnemiesSkillMechanic::OnAlienSpawned);
}

void SlowdownEnemiesSkillMechanic::OnAlienSpawned(const Engine::Ref<Zombie>& zombie) {
    if (zombie) zombie->ApplyPermanentSpeedEffect(m_SpeedMultiplier);
}

// Both settings are optional, so a mission may supply one, both or neither, and Scale passes over
// what is absent.
void SlowdownProjectilesSkillMechanic::Construct(
    Engine::Optional<Engine::Ref<DamagingProjectileSettings>> projectileSettings,
    Engine::Optional<Engine::Ref<GrenadeSettings>> grenadeSettings) {
    m_ProjectileSettings = std::move(projectileSettings.value);
    m_GrenadeSettings = std::move(grenadeSettings.value);
}

void SlowdownProjectilesSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& /*definition*/) {
    Scale(1 - m_SpeedScale);
}

// Multiplies by the inverse of the factor used in Activate: a scale of 0.2 multiplies by 0.8 and
// later by 1.25, which gives 1 again up to rounding. Other factors applied in between survive. The
// scale has to stay below 1, because the undo divides by 1 minus it.
void SlowdownProjectilesSkillMechanic::Deactivate() { Scale(1 / (1 - m_SpeedScale)); }

void SlowdownProjectilesSkillMechanic::Scale(float factor) const {
    if (m_ProjectileSettings) m_ProjectileSettings->speedScalingMultiplier *= factor;
    if (m_GrenadeSettings) m_GrenadeSettings->enemySpeedScaleSettings.speedScalingMultiplier *= factor;
}

// The zone is not widened yet: the handler does it at the next reload, when the provider in use is
// known.
void EasierPerfectReloadSkillMechanic::Activate(const Engine::Ref<PassiveSkillDefinition>& /*definition*/) {
    if (m_ReloadingGame)
        m_ReloadingGame->BeforeStartReloading.Add(this, &EasierPerfectReloadSkillMechanic::OnBeforeStartReloading);
}

void EasierPerfectReloadSkillMechanic::Deactivate() {
    if (m_ReloadingGame)
        m_ReloadingGame->BeforeStartReloading.Remove(this, &EasierPerfectReloadSkillMechanic::OnBeforeStartReloading);
    // Takes the bonus back from the mini-game that carries it now, if a reload ever gave it to
    // one. Forgetting that game afterwards keeps a second call from subtracting again.
    if (m_AffectedMiniGame) m_AffectedMiniGame->perfectReloadZoneScale -= m_PerfectZoneScale;
    m_AffectedMiniGame = nullptr;
}

// Runs before each reload because the provider can change between reloads. At most one mini-game
// carries the bonus, and m_AffectedMiniGame is that one.
void EasierPerfectReloadSkillMechanic::OnBeforeStartReloading() {
    auto tap =
        m_ReloadingGame ? m_ReloadingGame->provider().As<TapReloadingMiniGame>() : Engine::Ref<TapReloadingMiniGame>();
    // Without this check the bonus would grow with each reload: a zone scale of 1 with a bonus of
    // 0.5 becomes 1.5 at the first reload and stays there at the second. A provider that is not a
    // tap game changes nothing, and the earlier tap game keeps its bonus.
    if (!tap || tap == m_AffectedMiniGame) return;
    // When another tap game takes over, the old one goes from 1.5 back to 1 before the new one is
    // raised, so Deactivate has a single game to restore.
    if (m_AffectedMiniGame) m_AffectedMiniGame->perfectReloadZoneScale -= m_PerfectZoneScale;
    tap->perfectReloadZoneScale += m_PerfectZoneScale;
    m_AffectedMiniGame = tap;
}

}  // namespace Kelvo
