/*
 * Declares the conditions a passive skill definition can carry, together with the descriptions
 * that name their data for the engine. A condition keeps settings only; the skill and the heroes
 * come in with each call, and the checks are const, so the same condition can be asked about
 * different squads. The counting condition owns a list of requirements, each with its own filters,
 * count and comparison.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "game/model/filters/IHeroFilter.h"
#include "game/model/passives/IPassiveSkillCondition.h"

namespace Kelvo {

/// Holds only when the skill's own hero leads.
class CastByLeaderCondition : public IPassiveSkillCondition {
public:
    static void Describe(Engine::Type<CastByLeaderCondition>& type) {
        type.Name("Kelvo::CastByLeaderCondition").Base<IPassiveSkillCondition>();
    }
    bool SatisfiesCondition(const PassiveSkill& skill, const MissionTeam& team) const override;
    bool IsActive(const PassiveSkill& skill, const std::vector<Engine::Ref<Hero>>& heroes) const override;
};

/// Holds when the squad has, for every requirement, fewer, exactly or more heroes passing its filters than its count.
class TeamHasHeroesCondition : public IPassiveSkillCondition {
public:
    // A new value also needs its name in the enum description below and a case in Holds, whose
    // default treats it as Equal.
    enum class CountMatching : int32_t { Less = 0, Equal = 1, Greater = 2 };

    /// One count of heroes that pass a chain of filters.
    class HeroRequirement : public Engine::Object {
    public:
        // Members are listed by hand under a text name; a new one has to be added here to be
        // described with the rest.
        static void Describe(Engine::Type<HeroRequirement>& type) {
            type.Name("Kelvo::TeamHasHeroesCondition::HeroRequirement")
                .Field("count", &HeroRequirement::count)
                .Field("countMatching", &HeroRequirement::countMatching)
                .Owned("filters", &HeroRequirement::filters);
        }
        // Takes the list by value because it removes entries and hands the rest on to the filters.
        bool Holds(std::vector<Engine::Ref<Hero>> heroes) const;

        // With the defaults, 0 and Equal, the requirement holds only if no hero passes the
        // filters.
        int32_t count = 0;
        CountMatching countMatching = CountMatching::Equal;
        std::vector<Engine::Ref<IHeroFilter>> filters;
    };

    static void Describe(Engine::Type<TeamHasHeroesCondition>& type) {
        type.Name("Kelvo::TeamHasHeroesCondition")
            .Base<IPassiveSkillCondition>()
            .Owned("m_Requirements", &TeamHasHeroesCondition::m_Requirements);
    }
    bool SatisfiesCondition(const PassiveSkill& skill, const MissionTeam& team) const override;
    bool IsActive(const PassiveSkill& skill, const std::vector<Engine::Ref<Hero>>& heroes) const override;

    // Joined by "and": the first requirement that fails decides.
    std::vector<Engine::Ref<HeroRequirement>> m_Requirements;
};

inline void Describe(Engine::EnumType<TeamHasHeroesCondition::CountMatching>& type) {
    KELVO_ENUM_VALUES(type, TeamHasHeroesCondition::CountMatching, Less, Equal, Greater);
}

}  // namespace Kelvo
