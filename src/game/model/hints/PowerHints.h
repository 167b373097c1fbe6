#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"

namespace Kelvo {

class Hero;
class IItem;
class IMission;

/// A short hint of the end screen on how a hero of the line-up gets stronger; it names the hero and the text.
class PowerHint : public Engine::Object {
public:
    static void Describe(Engine::Type<PowerHint>& type) { type.Name("Kelvo::PowerHint"); }
    PowerHint() = default;
    explicit PowerHint(Engine::Ref<Hero> hero) : m_Hero(std::move(hero)) {}

    const Engine::Ref<Hero>& hero() const { return m_Hero; }
    virtual std::string localizationId() const { return {}; }

private:
    Engine::Ref<Hero> m_Hero;
};

using LineUp = std::vector<Engine::Ref<Hero>>;

/// Level up a passive skill: the first hero who can now, else the leader while any skill is below its maximum.
class PassiveSkillPowerHint : public PowerHint {
public:
    static void Describe(Engine::Type<PassiveSkillPowerHint>& type) {
        type.Name("Kelvo::PassiveSkillPowerHint").Base<PowerHint>();
    }
    using PowerHint::PowerHint;
    std::string localizationId() const override { return "ID_LevelUpHeroSkills"; }
    static Engine::Ref<PowerHint> GetHint(const LineUp& heroes);
};

/// Upgrade an item: the first hero's weapon, ability or armor that can be upgraded now; else the leader, with no
/// item, while any item is below its maximum.
class UpgradeItemPowerHint : public PowerHint {
public:
    static void Describe(Engine::Type<UpgradeItemPowerHint>& type) {
        type.Name("Kelvo::UpgradeItemPowerHint").Base<PowerHint>();
    }
    UpgradeItemPowerHint() = default;
    UpgradeItemPowerHint(Engine::Ref<Hero> hero, Engine::Ref<IItem> item)
        : PowerHint(std::move(hero)), m_HeroItem(std::move(item)) {}
    std::string localizationId() const override { return "ID_UpgradeItems"; }
    /// None when the hint names no item.
    const Engine::Ref<IItem>& heroItem() const { return m_HeroItem; }
    static Engine::Ref<PowerHint> GetHint(const LineUp& heroes);

private:
    /// The item the hero can upgrade now, in the order weapon, ability, armor; the soft currency is not asked.
    static Engine::Ref<IItem> GetItemToUpgrade(const Hero& hero);
    static bool IsMaxItems(const Hero& hero);

    Engine::Ref<IItem> m_HeroItem;
};

/// Evolve a hero: the one below its maximum tier with the most card progress, the earliest on a tie.
class EvolveHeroPowerHint : public PowerHint {
public:
    static void Describe(Engine::Type<EvolveHeroPowerHint>& type) {
        type.Name("Kelvo::EvolveHeroPowerHint").Base<PowerHint>();
    }
    using PowerHint::PowerHint;
    std::string localizationId() const override { return "ID_EvolveHeroes"; }
    static Engine::Ref<PowerHint> GetHint(const LineUp& heroes);
};

/// Picks the end screen's hints for a mission's line-up.
class PowerHintsManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PowerHintsManager>& type) {
        type.Name("Kelvo::PowerHintsManager").Base<Tarnwick::Core::GameManager>();
    }
    /// At most one of each kind, in the order skill, item, evolve; kinds that find nothing are left out.
    static std::vector<Engine::Ref<PowerHint>> GetHints(const IMission& mission);
    /// The leader and the wingmen that are there, in that order.
    static LineUp LineUpOf(const IMission& mission);
};

}  // namespace Kelvo
