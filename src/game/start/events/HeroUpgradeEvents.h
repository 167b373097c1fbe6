#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class Hero;

/// A hero changed through one of its progression operations. Subscribers of this class receive every kind.
/// `previousHeroPower` is the hero's server power before the change.
class HeroUpgradeEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<HeroUpgradeEvent>& type) { type.Name("Kelvo::HeroUpgradeEvent"); }
    const Engine::Ref<Hero>& hero() const { return m_Hero; }
    int32_t previousHeroPower() const { return m_PreviousHeroPower; }

protected:
    HeroUpgradeEvent(Engine::Ref<Hero> upgraded, int32_t previousPower)
        : m_Hero(std::move(upgraded)), m_PreviousHeroPower(previousPower) {}

private:
    Engine::Ref<Hero> m_Hero;
    int32_t m_PreviousHeroPower = 0;
};

/// The hero gained a level, or was unlocked and upgraded from a reward.
class HeroLeveledUpEvent : public HeroUpgradeEvent {
public:
    static void Describe(Engine::Type<HeroLeveledUpEvent>& type) {
        type.Name("Kelvo::HeroLeveledUpEvent").Base<HeroUpgradeEvent>();
    }
    HeroLeveledUpEvent(Engine::Ref<Hero> upgraded, int32_t previousPower)
        : HeroUpgradeEvent(std::move(upgraded), previousPower) {}
};

/// The hero ascended.
class HeroAscendedEvent : public HeroUpgradeEvent {
public:
    static void Describe(Engine::Type<HeroAscendedEvent>& type) {
        type.Name("Kelvo::HeroAscendedEvent").Base<HeroUpgradeEvent>();
    }
    HeroAscendedEvent(Engine::Ref<Hero> upgraded, int32_t upgradedLevelsCount, int32_t previousPower)
        : HeroUpgradeEvent(std::move(upgraded), previousPower), m_UpgradedLevels(upgradedLevelsCount) {}
    int32_t upgradedLevels() const { return m_UpgradedLevels; }

private:
    int32_t m_UpgradedLevels = 0;
};

/// The hero evolved to the next tier; `tier` is the tier it left.
class HeroEvolvedEvent : public HeroUpgradeEvent {
public:
    static void Describe(Engine::Type<HeroEvolvedEvent>& type) {
        type.Name("Kelvo::HeroEvolvedEvent").Base<HeroUpgradeEvent>();
    }
    HeroEvolvedEvent(Engine::Ref<Hero> upgraded, int32_t tierBeforeEvolve, int32_t spendCards, int32_t spendSoft,
                     int32_t previousPower)
        : HeroUpgradeEvent(std::move(upgraded), previousPower),
          m_Tier(tierBeforeEvolve),
          m_CardsSpend(spendCards),
          m_SoftSpend(spendSoft) {}
    int32_t tier() const { return m_Tier; }
    int32_t cardsSpend() const { return m_CardsSpend; }
    int32_t softSpend() const { return m_SoftSpend; }

private:
    int32_t m_Tier = 0;
    int32_t m_CardsSpend = 0;
    int32_t m_SoftSpend = 0;
};

/// One of the hero's items went up, or the hero was unlocked and upgraded from a reward.
class HeroUpgradeItemEvent : public HeroUpgradeEvent {
public:
    static void Describe(Engine::Type<HeroUpgradeItemEvent>& type) {
        type.Name("Kelvo::HeroUpgradeItemEvent").Base<HeroUpgradeEvent>();
    }
    HeroUpgradeItemEvent(Engine::Ref<Hero> upgraded, int32_t upgradedLevelsCount, int32_t previousPower)
        : HeroUpgradeEvent(std::move(upgraded), previousPower), m_UpgradedLevels(upgradedLevelsCount) {}
    int32_t upgradedLevels() const { return m_UpgradedLevels; }

private:
    int32_t m_UpgradedLevels = 0;
};

/// The hero's passive skill went up; `skillPoints` is the number of levels gained.
class HeroUpgradeSkillEvent : public HeroUpgradeEvent {
public:
    static void Describe(Engine::Type<HeroUpgradeSkillEvent>& type) {
        type.Name("Kelvo::HeroUpgradeSkillEvent").Base<HeroUpgradeEvent>();
    }
    HeroUpgradeSkillEvent(Engine::Ref<Hero> upgraded, int32_t skillPointsUsed, int32_t previousPower)
        : HeroUpgradeEvent(std::move(upgraded), previousPower), m_SkillPoints(skillPointsUsed) {}
    int32_t skillPoints() const { return m_SkillPoints; }

private:
    int32_t m_SkillPoints = 0;
};

/// The hero was unlocked, with cards or from a reward.
class HeroUnlockedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<HeroUnlockedEvent>& type) { type.Name("Kelvo::HeroUnlockedEvent"); }
    HeroUnlockedEvent(Engine::Ref<Hero> unlocked, bool silent) : m_Hero(std::move(unlocked)), m_IsSilent(silent) {}
    const Engine::Ref<Hero>& hero() const { return m_Hero; }
    bool isSilent() const { return m_IsSilent; }

private:
    Engine::Ref<Hero> m_Hero;
    bool m_IsSilent = false;
};

/// The hero's ascend tab asks where catalysts are found.
class FindCatalystEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<FindCatalystEvent>& type) { type.Name("Kelvo::FindCatalystEvent"); }
    explicit FindCatalystEvent(Engine::Ref<Hero> forHero) : m_Hero(std::move(forHero)) {}
    const Engine::Ref<Hero>& hero() const { return m_Hero; }

private:
    Engine::Ref<Hero> m_Hero;
};

}  // namespace Kelvo
