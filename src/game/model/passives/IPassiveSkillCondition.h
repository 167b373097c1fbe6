#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

class Hero;
class PassiveSkill;

/// The heroes of a mission's team: the leader, then the two wingmen; any may be missing.
struct MissionTeam {
    Engine::Ref<Hero> leader;
    Engine::Ref<Hero> firstWingman;
    Engine::Ref<Hero> secondWingman;
};

/// A condition under which a passive skill acts, kept in its definition.
class IPassiveSkillCondition : public Engine::Object {
public:
    static void Describe(Engine::Type<IPassiveSkillCondition>& type) { type.Name("Kelvo::IPassiveSkillCondition"); }

    /// Checked against a mission's three heroes.
    virtual bool SatisfiesCondition(const PassiveSkill& skill, const MissionTeam& team) const = 0;
    /// Checked against a squad, leader first, without missing heroes.
    virtual bool IsActive(const PassiveSkill& skill, const std::vector<Engine::Ref<Hero>>& heroes) const = 0;
};

}  // namespace Kelvo
