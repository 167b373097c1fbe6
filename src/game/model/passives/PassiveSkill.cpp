/*
 * Answers questions about one hero's passive skill from its level rows and the hero's current
 * state. The hero's bought index is read anew on each call and clamped to a row, and level,
 * prices, power and description values come from that row or the one after it. Whether the skill
 * acts is settled against a squad: its own conditions must hold first, then it must win against
 * skills of the same mechanic whose affected heroes overlap with its own. GetState puts the two
 * answers together.
 */
#include "game/model/passives/PassiveSkill.h"

#include <algorithm>
#include <cmath>

#include "framework/core/formatting/NumberFormatting.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/Translate.h"
#include "game/model/passives/PassiveSkillDefinition.h"
#include "game/model/tables/items/IPassiveSkill1Row.h"
#include "game/model/tables/items/IPassiveSkill2Row.h"

namespace Kelvo {
namespace {

using Tarnwick::Core::FormatArg;
using Tarnwick::Core::NumberFormatting;

// The numbers of one row, whichever table shape it has; a value the row lacks stays 0.
struct RowValues {
    float first = 0;
    float second = 0;
};

// The shape is found by cast, since the rows are held through their common base. A one-value row
// of 12 gives {12, 0}.
RowValues ValuesOf(const IPassiveSkillRow& row) {
    if (auto* one = dynamic_cast<const IPassiveSkill1Row*>(&row)) return {one->skillValue(), 0};
    if (auto* two = dynamic_cast<const IPassiveSkill2Row*>(&row)) return {two->skillValue1(), two->skillValue2()};
    return {};
}

std::string Percent(float value) { return NumberFormatting::FormatPercent(value); }
std::string Number(float value) { return NumberFormatting::Format(value); }

}  // namespace

PassiveSkill::PassiveSkill(Hero& hero, Engine::Ref<PassiveSkillDefinition> definition,
                           Engine::Ref<Tarnwick::Core::ITimeLocalization> localization,
                           std::vector<Engine::Ref<IPassiveSkillRow>> rows)
    : m_Hero(&hero),
      m_Localization(std::move(localization)),
      m_ConfigRows(std::move(rows)),
      m_SkillDefinition(std::move(definition)) {
    // An empty list would make the upper bound of the index clamps -1, below their lower bound of
    // 0, and leave RowAt nothing to return.
    if (m_ConfigRows.empty()) throw std::invalid_argument("a passive skill needs at least one row");
}

// The link back is weak because the hero owns the skill; the hero must still be alive when this is
// called.
Hero& PassiveSkill::hero() const { return *m_Hero.Lock(); }
const PassiveSkillDefinition& PassiveSkill::definition() const { return *m_SkillDefinition; }

// With 10 rows, a stored index of 12 reads row 9 and one of -1 reads row 0.
int32_t PassiveSkill::boughtIndex() const { return std::clamp(hero().passiveSkillBoughtIndex(), 0, maxLevel() - 1); }
// On the last row this stays on the last row, so the prices below are then that row's own, not a
// further level's.
int32_t PassiveSkill::nextIndex() const { return std::clamp(boughtIndex() + 1, 0, maxLevel() - 1); }
// Unchecked: callers pass an index already clamped, 0 or the last one.
const IPassiveSkillRow& PassiveSkill::RowAt(int32_t index) const { return *m_ConfigRows[static_cast<size_t>(index)]; }

int32_t PassiveSkill::level() const { return RowAt(boughtIndex()).skillLevel(); }
int32_t PassiveSkill::softPrice() const { return RowAt(nextIndex()).price(); }
int32_t PassiveSkill::skillPointPrice() const { return RowAt(nextIndex()).skillPointPrice(); }
bool PassiveSkill::isLocked() const { return hero().isPassiveSkillLocked(); }
// Compares with the hero's level only; whether the table has a further row is for isMaxLevel.
bool PassiveSkill::canBeUpgraded() const { return level() < hero().level(); }

float PassiveSkill::power() const { return hero().powerCoef() * static_cast<float>(RowAt(boughtIndex()).power()); }
float PassiveSkill::basePower() const { return hero().powerCoef() * static_cast<float>(RowAt(0).power()); }
float PassiveSkill::maxPower() const { return hero().powerCoef() * static_cast<float>(RowAt(maxLevel() - 1).power()); }

// The skill's share of the hero's base power, applied to the base damage: power 50 of 200 with a
// base dps of 80 gives 20.
int32_t PassiveSkill::dps() const {
    const float share = power() / hero().basePower();
    const float value = share * hero().baseDps();
    // A hero of no base power has no share to give; never cast NaN or infinity.
    return std::isfinite(value) ? static_cast<int32_t>(value) : 0;
}

// Searches by the level written in the row, not by position, so gaps in the table do no harm.
int32_t PassiveSkill::GetPowerFor(int32_t level, float tierCoef) const {
    for (const Engine::Ref<IPassiveSkillRow>& row : m_ConfigRows)
        if (row->skillLevel() == level) return static_cast<int32_t>(static_cast<float>(row->power()) * tierCoef);
    // A level that has no row adds no power.
    return 0;
}

std::string PassiveSkill::name() const { return Translate(*m_Localization, m_SkillDefinition->localizationSkillId); }

std::string PassiveSkill::description() const {
    using Mechanic = PassiveSkillMechanicId;
    const Mechanic mechanic = m_SkillDefinition->mechanic;
    // Checked before the key is built, so a skill without a mechanic shows an empty text and looks
    // nothing up.
    if (mechanic == Mechanic::None) return "";
    const std::string key = m_SkillDefinition->localizationSkillId + "-description";
    const auto [first, second] = ValuesOf(currentRow());
    auto format = [&](std::initializer_list<FormatArg> args) { return m_Localization->LocalizeFormat(key, args); };
    // Each group passes its arguments in the order the localized text numbers them, so a mechanic
    // must be placed by both the kind and the order of its values.
    switch (mechanic) {
        case Mechanic::CriticalBonus:
        case Mechanic::SlowdownEnemies:
        case Mechanic::AccuracyIncrease:
        case Mechanic::EasierPerfectReload:
        case Mechanic::ReduceEnemyHealths:
        case Mechanic::SlowdownProjectiles:
            return format({Percent(first)});
        case Mechanic::FirstHitDamageBonus:
        case Mechanic::ReduceAbilityRechargeTime:
        case Mechanic::ReflectDamage:
        case Mechanic::BonusCritDamage:
        case Mechanic::IncreaseHealth:
            return format({Number(first)});
        case Mechanic::StunningBullets:
            // The arguments are swapped against the row: the second value comes first, then the
            // first one cut to a whole number, 3.7 becoming 3.
            return format({Number(second), NumberFormatting::Format(static_cast<int>(std::trunc(first)))});
        case Mechanic::FastShootIfEnemiesAreNear:
            // The first value is a multiplier, so only the part above 1 is shown: 1.25 is passed
            // on as 0.25.
            return format({Percent(first - 1.0f), Number(second)});
        case Mechanic::HighDamageAgainstLowHealth:
        case Mechanic::BonusDamageIfHealthIsLow:
            return format({Number(first), Percent(second)});
        case Mechanic::BonusDamageAfterHeadshots:
        case Mechanic::PerfectReloadBonusDamage:
            return format({Number(first), Number(second)});
        default:
            // Other mechanics have a text without arguments.
            return Translate(*m_Localization, key);
    }
}

// Covers lock and conditions only, not rival skills. The list goes to the conditions as given;
// with no conditions, an unlocked skill complies.
bool PassiveSkill::ComplyWithConditions(const std::vector<Engine::Ref<Hero>>& heroes) const {
    if (isLocked()) return false;
    for (const Engine::Ref<IPassiveSkillCondition>& condition : m_SkillDefinition->conditions)
        if (!condition->IsActive(*this, heroes)) return false;
    return true;
}

std::vector<Engine::Ref<Hero>> PassiveSkill::AffectedHeroes(const std::vector<Engine::Ref<Hero>>& heroes) const {
    return ApplyHeroFilters(m_SkillDefinition->targetFilters, heroes,
                            [](const Engine::Ref<Hero>& hero) -> const Hero& { return *hero; });
}

// One shared hero is enough. A skill always matches itself, even when its filters leave nobody, so
// it can still stand as a candidate in IsActive.
bool PassiveSkill::AffectsSameHeroes(const PassiveSkill& other, const std::vector<Engine::Ref<Hero>>& heroes) const {
    if (&other == this) return true;
    const auto mine = AffectedHeroes(heroes);
    const auto theirs = other.AffectedHeroes(heroes);
    return std::any_of(mine.begin(), mine.end(), [&](const Engine::Ref<Hero>& hero) {
        return std::find(theirs.begin(), theirs.end(), hero) != theirs.end();
    });
}

bool PassiveSkill::IsActive(const std::vector<Engine::Ref<Hero>>& heroes) const {
    // Missing heroes are dropped first, since the loop below and the target filters dereference
    // each entry; the order is kept for the tie rule.
    std::vector<Engine::Ref<Hero>> squad;
    for (const Engine::Ref<Hero>& hero : heroes)
        if (hero) squad.push_back(hero);
    const PassiveSkill* acting = nullptr;
    for (const Engine::Ref<Hero>& hero : squad) {
        if (!hero->hasPassiveSkill()) continue;
        const PassiveSkill& candidate = hero->passiveSkill();
        if (candidate.definition().mechanic != definition().mechanic) continue;
        // A rival that is locked, fails its conditions or affects none of the same heroes doesn't
        // suspend this skill.
        if (!candidate.ComplyWithConditions(squad) || !AffectsSameHeroes(candidate, squad)) continue;
        // Higher level wins; between equal levels the hero nearer the front of the squad does.
        if (!acting || candidate.level() > acting->level()) acting = &candidate;
    }
    // False too when this skill never became a candidate, as when its hero isn't in the squad.
    // With levels 3, 5, 5 in squad order, the second hero's skill is the one that acts.
    return acting == this;
}

PassiveSkill::State PassiveSkill::GetState(const std::vector<Engine::Ref<Hero>>& heroes) const {
    // Conditions come first so that Suspended means only this: the skill could act but another one
    // of its mechanic took its place.
    if (!ComplyWithConditions(heroes)) return State::Inactive;
    return IsActive(heroes) ? State::Active : State::Suspended;
}

}  // namespace Kelvo

KELVO_REGISTER(Kelvo::PassiveSkill);
