#pragma once
#include <string>

#include "game/model/presets/TypeGui.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// How a requirement of a hero trait (an element, a faction, a weapon class) is drawn: the title of its kind, whether
/// its icon stands on a background, and the icon and name of the value asked for.
template <class E>
struct RequirementLook;
template <>
struct RequirementLook<ElementType> {
    static constexpr const char* kTitle = "ID_Element";
    static constexpr bool kBackground = false;
    static std::string Icon(ElementType v) { return ElementTypeGui::GetIconSpriteName(v); }
    static std::string Name(ElementType v) { return ElementTypeGui::GetLocalizationName(v); }
};
template <>
struct RequirementLook<Faction> {
    static constexpr const char* kTitle = "ID_Faction";
    static constexpr bool kBackground = true;
    static std::string Icon(Faction v) { return FactionGui::GetIconSpriteName(v); }
    static std::string Name(Faction v) { return FactionGui::GetLocalizationName(v); }
};
template <>
struct RequirementLook<WeaponType> {
    static constexpr const char* kTitle = "ID_Class";
    static constexpr bool kBackground = true;
    static std::string Icon(WeaponType v) { return WeaponTypeGui::GetIconSpriteName(v); }
    static std::string Name(WeaponType v) { return WeaponTypeGui::GetLocalizationName(v); }
};

}  // namespace Kelvo
