/*
 * Works out a hero's power, damage and health from its level and tier tables, ascension, items and
 * passive skill. Tiers and levels count from 1 and become row positions by subtracting 1, and most
 * figures are a row value times the tier and ascension coefficients. Total power is computed live,
 * compared with the stored one and reported to the hero when they differ; the public total is then
 * read back from the hero. ComputeMaxTotalPower has to run before powerProgress, which divides by
 * its result.
 */
#include "game/model/power/HeroPower.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "game/model/items/IItemHero.h"
#include "game/model/items/abilities/IAbilityItem.h"
#include "game/model/items/armor/IArmorItem.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/items/weapons/IWeaponItem.h"
#include "game/model/power/HeroPowerParts.h"
#include "game/model/tables/heroes/HeroLevelConfig.h"
#include "game/model/tables/heroes/HeroTierConfig.h"

namespace Kelvo {

namespace {

constexpr float kBonusShare = 0.25f;

// Turns a bad position into an exception naming the table instead of a read past its end. The sign
// is tested first, since a negative number cast to size_t would become huge.
template <class Rows>
const auto& RowAt(const Rows& rows, int32_t position, const char* table) {
    if (position < 0 || static_cast<size_t>(position) >= rows.size())
        throw std::out_of_range(std::string(table) + " has no row " + std::to_string(position));
    return *rows[static_cast<size_t>(position)];
}

}  // namespace

HeroPower::HeroPower(IItemHero& hero) : m_Hero(&hero) {}

// Every access to the owner passes here, so a vanished hero raises one clear error.
IItemHero& HeroPower::hero() const {
    IItemHero* owner = m_Hero.get();
    if (!owner) Engine::ThrowNullReference("the hero of a power");
    return *owner;
}

// Only logs: the sums go on and count a missing item as 0.
void HeroPower::WarnIfIncomplete(const IItemHero& hero) {
    if (!hero.weaponItem() || !hero.armorItem() || !hero.abilityItem())
        Engine::Log::Error("Hero was not properly initialized.");
}

float HeroPower::TierCoefAt(int32_t position) const {
    return RowAt(hero().tierConfig()->rows, position, "HeroTierConfig").tierPowerCoef();
}

int32_t HeroPower::LevelPowerAt(int32_t position) const {
    return RowAt(hero().levelConfig()->rows, position, "HeroLevelConfig").power();
}

// The inner max keeps the upper bound from falling below 0, which clamp requires. With a top tier
// of 6, tier 0 gives 0 and tier 9 gives 5.
int32_t HeroPower::tierIndex() const {
    const IItemHero& owner = hero();
    return std::clamp(owner.tier() - 1, 0, std::max(owner.maxTier() - 1, 0));
}

float HeroPower::tierCoef() const { return TierCoefAt(tierIndex()); }

// On the highest tier this is the current coefficient again, so the next-tier figures show no
// growth.
float HeroPower::nextTierCoef() const {
    return TierCoefAt(std::clamp(tierIndex() + 1, 0, std::max(hero().maxTier() - 1, 0)));
}

// Not clamped, unlike the two above: a highest tier of 0 throws in RowAt.
float HeroPower::maxTierCoefficient() const { return TierCoefAt(hero().maxTier() - 1); }

float HeroPower::powerCoef() const { return tierCoef() * hero().ascension()->actualPowerCoef(); }

float HeroPower::maxPowerCoef() const { return maxTierCoefficient() * hero().ascension()->maxPowerCoef(); }

float HeroPower::GetTierCoefficientFor(int32_t tier) const { return TierCoefAt(tier - 1); }

int32_t HeroPower::levelPower() const { return LevelPowerAt(hero().level() - 1); }

int32_t HeroPower::baseLevelPower() const { return LevelPowerAt(0); }

int32_t HeroPower::maxLevelPower() const { return LevelPowerAt(hero().maxLevel() - 1); }

int32_t HeroPower::basePower() const { return hero().weaponItem()->baseRowPower(); }

int32_t HeroPower::baseDps() const { return hero().weaponItem()->baseDps(); }

bool HeroPower::isArmorLocked() const { return hero().tier() < hero().armorUnlockTier(); }

bool HeroPower::isAbilityLocked() const { return hero().tier() < hero().abilityUnlockTier(); }

// A missing item counts as 0. A locked skill is zeroed here, while armor and ability powers go in
// as they are, next to the tier and unlock tiers they depend on.
float HeroPower::ComputeTotalPower() const {
    const IItemHero& owner = hero();
    WarnIfIncomplete(owner);
    const auto weapon = owner.weaponItem();
    const auto armor = owner.armorItem();
    const auto ability = owner.abilityItem();
    HeroPowerParts parts;
    parts.tier = owner.tier();
    parts.armorUnlockTier = owner.armorUnlockTier();
    parts.abilityUnlockTier = owner.abilityUnlockTier();
    parts.skillCounts = owner.hasPassiveSkill() && !owner.isPassiveSkillLocked();
    parts.level = powerCoef() * static_cast<float>(levelPower());
    parts.weapon = weapon ? weapon->power() : 0;
    parts.armor = armor ? armor->power() : 0;
    parts.ability = ability ? ability->power() : 0;
    parts.skill = parts.skillCounts ? owner.passiveSkillPower() : 0;
    return parts.Total();
}

void HeroPower::UpdatePower() {
    // Cast before comparing, so a change in the fraction alone isn't reported.
    const int32_t live = Engine::CheckedCast<int32_t>(ComputeTotalPower());
    const int32_t stored = hero().storedPower();
    if (live == stored) return;
    hero().ReportPower(live, stored);
}

int32_t HeroPower::serverHeroPower() const { return hero().storedPower(); }

// Not a plain getter: it may report a new power to the hero first, then returns whatever the hero
// holds. serverHeroPower reads the stored value without that step.
int32_t HeroPower::totalPower() {
    UpdatePower();
    return hero().storedPower();
}

// A quarter, rounded down: 1001 gives 250.
int32_t HeroPower::GetBonusPowerFor(int32_t power) {
    return Engine::CheckedCast<int32_t>(std::floor(static_cast<float>(power) * kBonusShare));
}

int32_t HeroPower::bonusPower() { return GetBonusPowerFor(totalPower()); }

// One enemy entry of the hero's element is enough; a null list means no match.
bool HeroPower::IsHeroElementOneOf(const EnemyElements* enemies) const {
    if (!enemies) return false;
    const ElementType element = hero().damageType();
    return std::any_of(enemies->begin(), enemies->end(), [&](const auto& enemy) { return enemy.second == element; });
}

// With a matching element, a power of 1000 becomes 1250.
int32_t HeroPower::GetHeroPower(const EnemyElements* enemies) {
    const int32_t power = totalPower();
    return IsHeroElementOneOf(enemies) ? power + bonusPower() : power;
}

float HeroPower::powerProgress() {
    const float progress = static_cast<float>(totalPower()) / static_cast<float>(m_MaxTotalPower);
    // Zero over zero is NaN, which clamp would pass through unchanged.
    if (std::isnan(progress)) return 0;
    return std::clamp(progress, 0.0f, 1.0f);
}

// Converts level power to damage at the weapon's own ratio: level power 300, base power 200 and
// base dps 80 give 120.
int32_t HeroPower::levelDps() const {
    const float dps =
        static_cast<float>(levelPower()) / static_cast<float>(basePower()) * static_cast<float>(baseDps());
    return Engine::CheckedCast<int32_t>(dps);
}

int32_t HeroPower::totalDps() const {
    const IItemHero& owner = hero();
    WarnIfIncomplete(owner);
    // Rounded up on its own before the other parts are added, so a fraction here counts as a whole
    // point.
    const float levelPart = std::ceil(powerCoef() * static_cast<float>(levelDps()));
    const auto weapon = owner.weaponItem();
    float sum = levelPart + (weapon ? weapon->dps() : 0);
    sum = sum + (owner.hasPassiveSkill() ? owner.passiveSkillDps() : 0);
    // Armor and ability add damage only from their unlock tier on; the weapon has no such test.
    if (const auto armor = owner.armorItem(); armor && !isArmorLocked()) sum = sum + armor->dps();
    if (const auto ability = owner.abilityItem(); ability && !isAbilityLocked()) sum = sum + ability->dps();
    return Engine::CheckedCast<int32_t>(sum);
}

int32_t HeroPower::totalHealth() const {
    const IItemHero& owner = hero();
    const auto& level = RowAt(owner.levelConfig()->rows, owner.level() - 1, "HeroLevelConfig");
    float health = powerCoef() * static_cast<float>(level.health());
    // Armor points add straight to health and aren't multiplied by the coefficient here.
    if (const auto armor = owner.armorItem(); armor && !isArmorLocked()) health = health + armor->armor();
    return Engine::CheckedCast<int32_t>(health);
}

// Takes the current tier's coefficient out and puts the next one in: 300 at 1.5 with 2.0 to follow
// gives 400.
int32_t HeroPower::NextTier(float value) const {
    return Engine::CheckedCast<int32_t>(value / tierCoef() * nextTierCoef());
}

int32_t HeroPower::nextTierTotalDps() const { return NextTier(static_cast<float>(totalDps())); }

int32_t HeroPower::nextTierTotalHealth() const { return NextTier(static_cast<float>(totalHealth())); }

// Starts from the unrounded live sum and reports nothing, whereas the damage and health versions
// start from whole numbers.
int32_t HeroPower::nextTierTotalPower() const { return NextTier(ComputeTotalPower()); }

// A preview for a chosen level, tier and ascension that leaves the stored power alone.
int32_t HeroPower::ComputeTotalPowerFor(int32_t level, int32_t tier, int32_t ascensionIndex, bool usesBonus) const {
    const IItemHero& owner = hero();
    // A tier outside the hero's range is pulled to its nearest end. The level isn't: one without a
    // row throws in LevelPowerAt.
    const int32_t chosenTier = std::clamp(tier, owner.startTier(), owner.maxTier());
    const float tierCoefficient = GetTierCoefficientFor(chosenTier);
    const float ascensionCoefficient = owner.ascension()->GetPowerCoefficient(ascensionIndex);
    const auto itemPower = [&](const auto& item) {
        return item ? item->GetPowerFor(level, chosenTier, ascensionIndex) : 0;
    };
    const int32_t weapon = itemPower(owner.weaponItem());
    const int32_t armor = itemPower(owner.armorItem());
    const int32_t ability = itemPower(owner.abilityItem());
    const int32_t levelPart =
        Engine::CheckedCast<int32_t>(tierCoefficient * static_cast<float>(LevelPowerAt(level - 1)));
    const int32_t skill =
        owner.hasPassiveSkill() ? owner.PassiveSkillPowerFor(level, tierCoefficient * ascensionCoefficient) : 0;
    const int32_t sum = weapon + armor + ability + levelPart + skill;
    // The bonus is taken from the finished sum: 2000 becomes 2500.
    return usesBonus ? sum + GetBonusPowerFor(sum) : sum;
}

float HeroPower::GetShotDamageMultiplier(GameModesGui::GameMode mode) const {
    using GameModesGui::GameMode;
    // These modes ignore every damage modifier.
    if (mode == GameMode::Raid || mode == GameMode::Multiplayer || mode == GameMode::OfflineMode) return 1;
    // The per-mode bonuses are the running live events'; they are set only once the events are unlocked.
    if (m_DamageModifiers)
        if (const auto modifier = m_DamageModifiers->find(mode); modifier != m_DamageModifiers->end())
            return modifier->second + m_DamageModifierForRegularGameModes;
    // With no entry for the mode, the regular modifier counts only above 1.
    return std::max(m_DamageModifierForRegularGameModes, 1.0f);
}

float HeroPower::GetShotDamage(GameModesGui::GameMode mode) const {
    // The lower limit is needed again because the sum for a mode with its own entry can come out
    // below 1; a shot never falls under the weapon's own damage.
    return std::max(GetShotDamageMultiplier(mode), 1.0f) * hero().weaponItem()->shotDamage();
}

// Adds the best value of each part, taking a missing item as 0, and keeps the result for
// powerProgress. It isn't refreshed by the other methods here, so it must be run again when a
// maximum changes.
void HeroPower::ComputeMaxTotalPower() {
    const IItemHero& owner = hero();
    const auto maxOf = [](const auto& item) { return item ? item->maxPower() : 0.0f; };
    const float items = ((maxOf(owner.weaponItem()) + maxOf(owner.armorItem())) + maxOf(owner.abilityItem())) +
                        (owner.hasPassiveSkill() ? owner.passiveSkillMaxPower() : 0.0f);
    const float level = static_cast<float>(maxLevelPower()) * maxPowerCoef();
    m_MaxTotalPower = Engine::CheckedCast<int32_t>(items + level);
}

}  // namespace Kelvo
