/*
 * Filters a list of heroes by class, element, faction, id or role and returns the places of those
 * that pass, not the heroes themselves. Each filter supplies only its test; SelectWhere does the
 * walk for all of them, so results are in rising order and index the very list passed in.
 */
#include "game/model/filters/HeroFilters.h"

#include <algorithm>

#include "game/model/heroes/Hero.h"

namespace Kelvo {
namespace {

// Every pointer in the list is dereferenced, so none may be null. An empty list gives an empty
// result.
template <class Test>
std::vector<size_t> SelectWhere(std::span<const Hero* const> heroes, Test test) {
    std::vector<size_t> passed;
    for (size_t at = 0; at < heroes.size(); ++at)
        if (test(*heroes[at])) passed.push_back(at);
    return passed;
}

}  // namespace

std::vector<size_t> HeroClassFilter::Select(std::span<const Hero* const> heroes) const {
    return SelectWhere(heroes, [this](const Hero& hero) { return hero.classType() == weaponType; });
}

std::vector<size_t> HeroElementFilter::Select(std::span<const Hero* const> heroes) const {
    return SelectWhere(heroes, [this](const Hero& hero) { return hero.damageType() == elementType; });
}

std::vector<size_t> HeroFactionFilter::Select(std::span<const Hero* const> heroes) const {
    return SelectWhere(heroes, [this](const Hero& hero) { return hero.faction() == faction; });
}

// With no ids set, no hero passes.
std::vector<size_t> HeroIdFilter::Select(std::span<const Hero* const> heroes) const {
    return SelectWhere(heroes, [this](const Hero& hero) {
        return std::find(m_Ids.begin(), m_Ids.end(), hero.heroId()) != m_Ids.end();
    });
}

// Place 0 is the leader and places 1 and 2 are the wingmen. For A, B, C, D the wingman flag alone
// gives 1 and 2, both flags give 0, 1 and 2, and neither gives nothing. Heroes are compared by
// address, so two objects with the same id count as different heroes.
std::vector<size_t> HeroRoleFilter::Select(std::span<const Hero* const> heroes) const {
    // Roles go by hero, not by place, so a hero listed twice keeps the role of its first place.
    const Hero* leaderHero = heroes.size() > 0 ? heroes[0] : nullptr;
    // In a shorter list the absent places stay null, which no hero's address equals.
    const Hero* firstWingman = heroes.size() > 1 ? heroes[1] : nullptr;
    const Hero* secondWingman = heroes.size() > 2 ? heroes[2] : nullptr;
    return SelectWhere(heroes, [&](const Hero& hero) {
        return (leader && &hero == leaderHero) || (wingman && (&hero == firstWingman || &hero == secondWingman));
    });
}

}  // namespace Kelvo

KELVO_REGISTER(Kelvo::IHeroFilter);
KELVO_REGISTER(Kelvo::HeroClassFilter);
KELVO_REGISTER(Kelvo::HeroElementFilter);
KELVO_REGISTER(Kelvo::HeroFactionFilter);
KELVO_REGISTER(Kelvo::HeroIdFilter);
KELVO_REGISTER(Kelvo::HeroRoleFilter);
