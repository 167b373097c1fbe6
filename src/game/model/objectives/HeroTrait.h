#pragma once
#include <string>
#include <string_view>

#include "game/model/records/core/Enums.h"

namespace Kelvo {

class Hero;

/// The trait of heroes that an objective's parameter names: a weapon class, an element or a faction. A name
/// the tables do not know is logged and matches no hero.
class HeroTrait {
public:
    enum class Kind { WeaponClass, Element, Faction };

    HeroTrait() = default;
    HeroTrait(Kind kind, std::string_view parameter);

    bool Matches(const Hero& hero) const;
    /// The translation key of the named trait; empty when the name was unknown.
    std::string localizationId() const;

private:
    Kind m_Kind = Kind::WeaponClass;
    WeaponType m_WeaponType = WeaponType::None;
    ElementType m_Element = ElementType::None;
    Faction m_Faction = Faction::None;
};

}  // namespace Kelvo
