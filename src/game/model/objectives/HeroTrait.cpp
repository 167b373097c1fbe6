/*
 * Tests heroes against one required trait: a weapon class, an element or a faction. The
 * constructor parses the parameter into the one field its kind uses, and Matches and
 * localizationId later switch on the same kind to read that field back.
 */
#include "game/model/objectives/HeroTrait.h"

#include "engine/core/Log.h"
#include "game/model/heroes/Hero.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

// The two fields that belong to the other kinds are not assigned here, so they must not be read
// for this trait.
HeroTrait::HeroTrait(Kind kind, std::string_view parameter) : m_Kind(kind) {
    switch (kind) {
        case Kind::WeaponClass:
            m_WeaponType = ConfigParsing::GetHeroType(parameter, true);
            break;
        case Kind::Element:
            m_Element = ConfigParsing::GetDamageType(parameter, true);
            break;
        case Kind::Faction:
            m_Faction = ConfigParsing::GetFaction(parameter, true);
            break;
    }
}

bool HeroTrait::Matches(const Hero& hero) const {
    switch (m_Kind) {
        case Kind::WeaponClass:
            // Without the None test, a trait with no usable value would match each hero whose own
            // type is None; the other kinds guard against the same.
            return m_WeaponType != WeaponType::None && hero.classType() == m_WeaponType;
        case Kind::Element:
            return m_Element != ElementType::None && hero.damageType() == m_Element;
        case Kind::Faction:
            return m_Faction != Faction::None && hero.faction() == m_Faction;
    }
    return false;
}

std::string HeroTrait::localizationId() const {
    // The fall-back of an unknown name has no display preset.
    try {
        switch (m_Kind) {
            case Kind::WeaponClass:
                return m_WeaponType == WeaponType::None ? std::string()
                                                        : WeaponTypeGui::GetLocalizationName(m_WeaponType);
            case Kind::Element:
                return m_Element == ElementType::None ? std::string() : ElementTypeGui::GetLocalizationName(m_Element);
            case Kind::Faction:
                return m_Faction == Faction::None ? std::string() : FactionGui::GetLocalizationName(m_Faction);
        }
    } catch (const std::exception& error) {
        // A name that cannot be found is logged and becomes an empty string, so the caller gets no
        // exception.
        Engine::Log::Exception(error, "HeroTrait");
    }
    return {};
}

}  // namespace Kelvo
