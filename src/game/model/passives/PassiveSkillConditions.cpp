/*
 * Decides the two kinds of passive skill condition, one on who leads and one on how many heroes
 * pass a set of filters. Both answer for a mission team and for a plain squad list. The counting
 * condition turns the team into a list and shares one path for both, while the leader condition
 * compares hero objects directly.
 */
#include "game/model/passives/PassiveSkillConditions.h"

#include "game/model/heroes/Hero.h"
#include "game/model/passives/PassiveSkill.h"

namespace Kelvo {
namespace {

const Hero& HeroOf(const Engine::Ref<Hero>& hero) { return *hero; }

}  // namespace

bool CastByLeaderCondition::SatisfiesCondition(const PassiveSkill& skill, const MissionTeam& team) const {
    return team.leader && team.leader.get() == &skill.hero();
}

bool CastByLeaderCondition::IsActive(const PassiveSkill& skill, const std::vector<Engine::Ref<Hero>>& heroes) const {
    // Compares identity, so the order of the list matters and an empty squad fails.
    return !heroes.empty() && heroes.front().get() == &skill.hero();
}

bool TeamHasHeroesCondition::HeroRequirement::Holds(std::vector<Engine::Ref<Hero>> heroes) const {
    // Must come before the filters, because HeroOf dereferences every entry.
    std::erase_if(heroes, [](const Engine::Ref<Hero>& hero) { return !hero; });
    const auto n = static_cast<int32_t>(ApplyHeroFilters(filters, std::move(heroes), HeroOf).size());
    switch (countMatching) {
        case CountMatching::Less:
            return n < count;
        case CountMatching::Greater:
            return n > count;
        // Equal, and any value not listed. For a count of 2, Less accepts 0 or 1 heroes, Equal
        // exactly 2 and Greater 3 or more.
        default:
            return n == count;
    }
}

bool TeamHasHeroesCondition::SatisfiesCondition(const PassiveSkill& skill, const MissionTeam& team) const {
    // Empty places may go into the list, as Holds removes them.
    return IsActive(skill, {team.leader, team.firstWingman, team.secondWingman});
}

bool TeamHasHeroesCondition::IsActive(const PassiveSkill&, const std::vector<Engine::Ref<Hero>>& heroes) const {
    // Each requirement gets its own copy of the squad, so one's filtering can't affect the next.
    // An empty list of requirements holds.
    for (const Engine::Ref<HeroRequirement>& requirement : m_Requirements)
        if (!requirement->Holds(heroes)) return false;
    return true;
}

}  // namespace Kelvo

KELVO_REGISTER(Kelvo::IPassiveSkillCondition);
KELVO_REGISTER(Kelvo::CastByLeaderCondition);
KELVO_REGISTER(Kelvo::TeamHasHeroesCondition);
KELVO_REGISTER(Kelvo::TeamHasHeroesCondition::HeroRequirement);
