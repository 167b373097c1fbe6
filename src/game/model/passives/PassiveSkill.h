#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/passives/IPassiveSkillCondition.h"

namespace Tarnwick::Core {
class ITimeLocalization;
}

namespace Kelvo {

class IPassiveSkillRow;
class PassiveSkillDefinition;

/// A hero's passive skill seen from the menus and the mission loader: its bought level and prices, the power it adds,
/// its texts, and whether it acts in a squad. The hero owns it and the bought level lives in the hero's record.
class PassiveSkill : public Engine::Object {
public:
    enum class State : int32_t { Inactive = 0, Active = 1, Suspended = 2 };

    static void Describe(Engine::Type<PassiveSkill>& type) { type.Name("Kelvo::PassiveSkill"); }
    PassiveSkill(Hero& hero, Engine::Ref<PassiveSkillDefinition> definition,
                 Engine::Ref<Tarnwick::Core::ITimeLocalization> localization,
                 std::vector<Engine::Ref<IPassiveSkillRow>> rows);

    Hero& hero() const;
    const PassiveSkillDefinition& definition() const;

    int32_t level() const;
    int32_t softPrice() const;
    int32_t skillPointPrice() const;
    bool isMaxLevel() const { return level() >= maxLevel(); }
    bool isLocked() const;
    bool canBeUpgraded() const;
    int32_t maxLevel() const { return static_cast<int32_t>(m_ConfigRows.size()); }
    /// The row of the bought level, whose values the mission's mechanic reads.
    const IPassiveSkillRow& currentRow() const { return RowAt(boughtIndex()); }

    float power() const;
    float basePower() const;
    float maxPower() const;
    int32_t dps() const;
    /// The power of the first row of that level times the coefficient, truncated.
    int32_t GetPowerFor(int32_t level, float tierCoef) const;

    std::string name() const;
    std::string description() const;

    bool ComplyWithConditions(const std::vector<Engine::Ref<Hero>>& heroes) const;
    /// Whether this skill is the one of its kind that acts in the squad (leader first).
    bool IsActive(const std::vector<Engine::Ref<Hero>>& heroes) const;
    State GetState(const std::vector<Engine::Ref<Hero>>& heroes) const;
    /// The squad's heroes that the skill affects: the squad through each target filter in turn.
    std::vector<Engine::Ref<Hero>> AffectedHeroes(const std::vector<Engine::Ref<Hero>>& heroes) const;

private:
    int32_t boughtIndex() const;
    int32_t nextIndex() const;
    const IPassiveSkillRow& RowAt(int32_t index) const;
    bool AffectsSameHeroes(const PassiveSkill& other, const std::vector<Engine::Ref<Hero>>& heroes) const;

    Engine::Weak<Hero> m_Hero;
    Engine::Ref<Tarnwick::Core::ITimeLocalization> m_Localization;
    std::vector<Engine::Ref<IPassiveSkillRow>> m_ConfigRows;
    Engine::Ref<PassiveSkillDefinition> m_SkillDefinition;
};

}  // namespace Kelvo
