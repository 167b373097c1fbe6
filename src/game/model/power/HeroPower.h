#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class IItemHero;

/// The one number by which the game compares heroes, and the damage and health shown beside it. Power is
/// computed from the hero's level, tier, ascension and items on every read; the hero's record caches it for the
/// server, and a read that finds it changed reports the new value.
class HeroPower : public Engine::Object {
public:
    /// A mission's enemies by share and element.
    using EnemyElements = std::vector<std::pair<float, ElementType>>;

    explicit HeroPower(IItemHero& hero);

    float tierCoef() const;
    float nextTierCoef() const;
    float maxTierCoefficient() const;
    /// Tier times ascension: what scales every item's power, damage and armor.
    float powerCoef() const;
    float maxPowerCoef() const;
    float GetTierCoefficientFor(int32_t tier) const;
    int32_t levelPower() const;
    int32_t baseLevelPower() const;
    int32_t maxLevelPower() const;
    /// The weapon's first level, without coefficients.
    int32_t basePower() const;
    int32_t baseDps() const;
    bool isArmorLocked() const;
    bool isAbilityLocked() const;

    /// The live power, a whole number.
    float ComputeTotalPower() const;
    /// Caches the live power in the record and reports it when it changed.
    void UpdatePower();
    /// The cached power as stored, as another player's hero reads it.
    int32_t serverHeroPower() const;
    int32_t totalPower();
    static int32_t GetBonusPowerFor(int32_t power);
    int32_t bonusPower();
    bool IsHeroElementOneOf(const EnemyElements* enemies) const;
    /// The power against a mission's enemies, with the element bonus when the hero's element is among them.
    int32_t GetHeroPower(const EnemyElements* enemies);
    float powerProgress();
    int32_t levelDps() const;
    int32_t totalDps() const;
    int32_t totalHealth() const;
    int32_t nextTierTotalDps() const;
    int32_t nextTierTotalHealth() const;
    int32_t nextTierTotalPower() const;
    /// The power at a chosen level, tier and ascension, whatever is locked, for opponents of chosen strength.
    int32_t ComputeTotalPowerFor(int32_t level, int32_t tier, int32_t ascensionIndex, bool usesBonus) const;

    /// The power ceiling; computed once the items exist.
    int32_t maxTotalPower() const { return m_MaxTotalPower; }
    void ComputeMaxTotalPower();

    /// The damage bonus of a mode: events give none in raids, versus and offline play.
    float GetShotDamageMultiplier(GameModesGui::GameMode mode) const;
    /// One shot's damage in a mission of a mode: the weapon's shot with the mode's bonus, never below it.
    float GetShotDamage(GameModesGui::GameMode mode) const;

    void SetDamageModifierForAllGameModes(float value) { m_DamageModifierForRegularGameModes = value; }
    void SetDamageModifiers(std::optional<std::map<GameModesGui::GameMode, float>> modifiers) {
        m_DamageModifiers = std::move(modifiers);
    }
    float damageModifierForRegularGameModes() const { return m_DamageModifierForRegularGameModes; }

private:
    IItemHero& hero() const;
    int32_t tierIndex() const;
    float TierCoefAt(int32_t position) const;
    int32_t LevelPowerAt(int32_t position) const;
    int32_t NextTier(float value) const;
    static void WarnIfIncomplete(const IItemHero& hero);

    Engine::Weak<IItemHero> m_Hero;
    int32_t m_MaxTotalPower = 0;
    float m_DamageModifierForRegularGameModes = 0;
    std::optional<std::map<GameModesGui::GameMode, float>> m_DamageModifiers;
};

}  // namespace Kelvo
