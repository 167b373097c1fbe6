/*
 * Decides which heroes an event rule counts and how the rule's sentence names them. The
 * constructor turns the parameter into a typed value for the chosen kind, and Accepts compares a
 * hero with that value. Times and Heroes both build on Accepts, one to count a team's matches, the
 * other to pick heroes from the roster. Argument goes its own way by kind and falls back to the
 * raw parameter when no display name is found.
 */
#include "game/liveops/events/rules/EventHeroFilter.h"

#include <algorithm>
#include <exception>

#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo::RegularEvents {

EventHeroFilter::EventHeroFilter(Kind kind, const std::string& parameter, int32_t tier)
    : m_Kind(kind), m_Parameter(parameter), m_Tier(tier) {
    // Just the field of the chosen kind is parsed; the others stay None.
    if (kind == Kind::Class) m_Class = ConfigParsing::GetHeroType(parameter, true);
    if (kind == Kind::Element) m_Element = ConfigParsing::GetDamageType(parameter, true);
    if (kind == Kind::Faction) m_Faction = ConfigParsing::GetFaction(parameter, true);
}

bool EventHeroFilter::Accepts(const Hero& hero) const {
    switch (m_Kind) {
        case Kind::Any:
            return true;
        case Kind::Class:
            // The None test keeps a filter without a usable value from matching a hero whose own
            // value is None. Element and faction follow the same rule.
            return m_Class != WeaponType::None && hero.classType() == m_Class;
        case Kind::Element:
            return m_Element != ElementType::None && hero.damageType() == m_Element;
        case Kind::Faction:
            return m_Faction != Faction::None && hero.faction() == m_Faction;
        case Kind::Hero:
            return hero.heroId() == m_Parameter;
        case Kind::Tier:
            return hero.tier() == m_Tier;
    }
    return false;
}

int32_t EventHeroFilter::Times(const std::vector<Engine::Ref<Hero>>& heroes) const {
    // Comes before the count, so an unfiltered deed scores once even with an empty team.
    if (m_Kind == Kind::Any) return 1;
    int32_t count = 0;
    for (const auto& hero : heroes)
        if (hero && Accepts(*hero)) ++count;
    // Three matching heroes of a class give 3, while a named hero listed twice still gives 1.
    return m_Kind == Kind::Hero ? std::min(count, 1) : count;
}

std::string EventHeroFilter::NameId() const {
    // A value without a preset (none) shows the parameter as it stands.
    try {
        if (m_Kind == Kind::Class) return WeaponTypeGui::GetLocalizationName(m_Class);
        if (m_Kind == Kind::Element) return ElementTypeGui::GetLocalizationName(m_Element);
        if (m_Kind == Kind::Faction) return FactionGui::GetLocalizationName(m_Faction);
    } catch (const std::exception&) {
    }
    // Reached for the kinds without a preset and after a lookup that threw; the empty id tells
    // Argument to keep the raw parameter.
    return {};
}

std::string EventHeroFilter::Argument(const Tarnwick::Core::LocalizationModule* localization,
                                      const HeroManager* heroes) const {
    if (m_Kind == Kind::Tier) return Tarnwick::Core::NumberFormatting::Format(m_Tier);
    if (m_Kind == Kind::Any) return m_Parameter;
    if (m_Kind == Kind::Hero) return HeroArgument(heroes, m_Parameter);
    std::string name = m_Parameter;
    // Without a localization module the id itself is shown, still highlighted.
    if (const std::string id = NameId(); !id.empty()) name = localization ? localization->Localize(id) : id;
    return Highlight(name);
}

std::string EventHeroFilter::HeroArgument(const HeroManager* heroes, const std::string& heroId) {
    const auto hero = heroes ? heroes->GetHero(heroId) : nullptr;
    return hero ? Highlight(hero->name()) : "\"<color=#FF0000>" + heroId + "</color>\"";
}

std::string EventHeroFilter::Highlight(const std::string& name) {
    return "<color=" + KelvoColors::azureString() + ">" + name + "</color>";
}

std::vector<Engine::Ref<Hero>> EventHeroFilter::Heroes(const HeroManager* heroes) const {
    // An unfiltered rule and a tier rule favour nobody in particular, so they list no heroes even
    // though Accepts would pass some.
    if (!heroes || m_Kind == Kind::Any || m_Kind == Kind::Tier) return {};
    // A named hero is looked up directly and skips the visibility and lock tests of the loop
    // below.
    if (m_Kind == Kind::Hero) {
        auto hero = heroes->GetHero(m_Parameter);
        if (!hero) return {};
        return {std::move(hero)};
    }
    std::vector<Engine::Ref<Hero>> favoured;
    for (const auto& hero : heroes->visibleHeroes())
        if (hero && !hero->isLockedHero() && Accepts(*hero)) favoured.push_back(hero);
    return favoured;
}

}  // namespace Kelvo::RegularEvents
