/*
 * Implements the statistics and the filled descriptions of the concrete ability items. Each
 * GetStatistics() takes the list of its base and appends one or two entries, pairing the current
 * value with the next. Each description() passes values of the current level, already formatted as
 * text, to DescriptionWith().
 */
#include "game/model/items/abilities/AbilityItems.h"

#include "framework/core/formatting/NumberFormatting.h"

namespace Kelvo {

using Tarnwick::Core::NumberFormatting;

Statistics MolotovAbilityItem::GetStatistics() const {
    // The template's bare name stands for the instantiated base here, and the qualification turns
    // off virtual dispatch, which would otherwise recurse.
    Statistics statistics = DamageAbilityItemOf::GetStatistics();
    // Follows the entry for the damage column, so the list holds both damages, each under its own
    // label.
    Add(statistics, ItemStatistic::CreateInt("ID_AbilityFireDamage", fireDamage(), nextFireDamage(), localization()));
    Add(statistics, ItemStatistic::CreateFloatSeconds("ID_AbilityFireDuration", fireDuration(), nextFireDuration(),
                                                      localization()));
    return statistics;
}

std::string CriticalAbilityItem::description() const {
    // Formatted as a plain percentage, while the statistic below uses the signed and rounded
    // format.
    return DescriptionWith({NumberFormatting::FormatPercent(critical())});
}

Statistics CriticalAbilityItem::GetStatistics() const {
    Statistics statistics = DurationAbilityItemOf::GetStatistics();
    Add(statistics, ItemStatistic::CreateFloatRoundedSignPercent("ID_AbilityCritical", critical(), nextLevelCritical(),
                                                                 localization()));
    return statistics;
}

std::string ExplosiveHeadsAbilityItem::description() const {
    return DescriptionWith({NumberFormatting::FormatPercent(probability())});
}

std::string FrenzyExplosiveAbilityItem::description() const {
    // Replaces the one-value version of FrenzyItemOf: the fire rate is the first value, the
    // probability the second, and the translated text has to expect them in that order.
    return DescriptionWith(
        {NumberFormatting::Format(fireRateMultiply()), NumberFormatting::FormatPercent(probability())});
}

Statistics PoisonFrenzyAbilityItem::GetStatistics() const {
    Statistics statistics = FrenzyItemOf::GetStatistics();
    Add(statistics,
        ItemStatistic::CreateFloat("ID_DamageOverTime", damageOverTime(), nextDamageOverTime(), localization()));
    return statistics;
}

Statistics DamageAndMagazineAbilityItem::GetStatistics() const {
    Statistics statistics = WithDamageOf::GetStatistics();
    Add(statistics, ItemStatistic::CreateInt("ID_Ammo", magazine(), nextLevelMagazine(), localization()));
    return statistics;
}

Statistics DamageOverTimeAbilityItem::GetStatistics() const {
    Statistics statistics = WithDamageOf::GetStatistics();
    // The time() column appears under the same label that DurationAbilityItemOf uses for its
    // duration.
    Add(statistics, ItemStatistic::CreateFloatSeconds("ID_Duration", time(), nextTime(), localization()));
    return statistics;
}

std::string PipeBombAbilityItem::description() const {
    // Time is the first value and damage the second, so swapping them would swap the numbers in
    // the translated text.
    return DescriptionWith({NumberFormatting::Format(time()), NumberFormatting::Format(damage())});
}

Statistics ForceWaveSlowdownAbilityItem::GetStatistics() const {
    Statistics statistics = AbilityItemOf::GetStatistics();
    Add(statistics,
        ItemStatistic::CreateFloatSeconds("ID_Duration", slowdownDuration(), nextSlowdownDuration(), localization()));
    Add(statistics,
        ItemStatistic::CreateFloatPercent("ID_Slow", movementSlowdown(), nextMovementSlowdown(), localization()));
    return statistics;
}

Statistics ForceWaveStunAbilityItem::GetStatistics() const {
    Statistics statistics = AbilityItemOf::GetStatistics();
    Add(statistics, ItemStatistic::CreateFloatSeconds("ID_StunLength", stunLength(), nextStunLength(), localization()));
    return statistics;
}

Statistics TurretAbilityItem::GetStatistics() const {
    Statistics statistics = WithDamageOf::GetStatistics();
    // Ammo and duration both come after the damage. With DurationAbilityItemOf as the inner layer,
    // the duration would come before it.
    Add(statistics, ItemStatistic::CreateInt("ID_Ammo", magazine(), nextLevelMagazine(), localization()));
    Add(statistics, ItemStatistic::CreateFloat("ID_Duration", duration(), nextLevelDuration(), localization()));
    return statistics;
}

}  // namespace Kelvo
