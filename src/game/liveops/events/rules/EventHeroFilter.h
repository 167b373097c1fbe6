#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {
class Hero;
class HeroManager;
}  // namespace Kelvo

namespace Kelvo::RegularEvents {

/// Which heroes of a team a rule counts: any, or those of the class, element, faction, id or tier its first
/// parameter names. It also names them in the rule's sentence and lists the roster's heroes it favours.
class EventHeroFilter {
public:
    enum class Kind { Any, Class, Element, Faction, Hero, Tier };

    EventHeroFilter() = default;
    /// A parameter the parsers do not take is logged and keeps a value no hero has; a tier must be a number.
    EventHeroFilter(Kind kind, const std::string& parameter, int32_t tier);

    bool Accepts(const Hero& hero) const;
    /// How many times a deed of these heroes scores: once with no filter, once when the named hero took part,
    /// else once for each hero that passes; an empty slot counts for nothing.
    int32_t Times(const std::vector<Engine::Ref<Hero>>& heroes) const;
    /// The sentence's first argument: the highlighted name, a missing hero's id in red, or the tier.
    std::string Argument(const Tarnwick::Core::LocalizationModule* localization, const HeroManager* heroes) const;
    /// The heroes the rule favours: the unlocked visible heroes of a class, element or faction, or the one named.
    std::vector<Engine::Ref<Hero>> Heroes(const HeroManager* heroes) const;
    /// A name as a rule's sentence highlights it.
    static std::string Highlight(const std::string& name);
    /// A hero as a rule's sentence names it: highlighted, or the id in red and quotes when the roster lacks it.
    static std::string HeroArgument(const HeroManager* heroes, const std::string& heroId);

private:
    std::string NameId() const;

    Kind m_Kind = Kind::Any;
    std::string m_Parameter;
    WeaponType m_Class = WeaponType::None;
    ElementType m_Element = ElementType::None;
    Faction m_Faction = Faction::None;
    int32_t m_Tier = 0;
};

}  // namespace Kelvo::RegularEvents
