/*
 * Answers how an element, a faction, a weapon class or an arena theme looks by reading one field
 * of its preset. The getters go through their class's GetDefinition, which joins kFolder and the
 * value's name into a path and loads the asset, so these classes keep nothing between calls.
 * Results are returned by value and do not depend on the preset staying loaded. Code that needs
 * several fields of one value can take the Ref once instead of repeating the look-up.
 */
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/model/presets/TypePresets.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

// Each look-up loads the preset of an enumeration value from its folder followed by the value's name. A value without
// a preset (a weapon type of several flags, say) throws `NullReferenceError` naming the path.

/// The look of the elements.
class ElementTypeGui {
public:
    // The trailing slash is needed: PresetPath puts nothing between the folder and the value's
    // name.
    static constexpr const char* kFolder = "definitions/presets/ElementTypes/";
    static Engine::Ref<DataPresets::ElementTypePreset> GetDefinition(ElementType type);
    // The temporary Ref lives until the string has been copied out; returning a reference instead
    // could dangle.
    static std::string GetLocalizationName(ElementType type) { return GetDefinition(type)->localizationId; }
    static std::string GetIconSpriteName(ElementType type) { return GetDefinition(type)->iconSpriteName; }
    static std::string GetSmallBackgroundSpriteName(ElementType type) {
        return GetDefinition(type)->smallBackgroundSpriteName;
    }
    static std::string GetBigBackgroundSpriteName(ElementType type) {
        return GetDefinition(type)->bigBackgroundSpriteName;
    }
    static Engine::Color GetColor(ElementType type) { return GetDefinition(type)->elementColor; }
    static std::string GetLocalizationHeroName(ElementType type) {
        return GetDefinition(type)->elementHeroLocalizationId;
    }
    static Engine::AssetReference GetPowerFightTexture(ElementType type) {
        return GetDefinition(type)->powerFightTexture;
    }
    static Engine::AssetReference GetParticleMaterial(ElementType type) { return GetDefinition(type)->elementMaterial; }
    static std::string GetCategoryTitle(ElementType type) { return GetDefinition(type)->categoryTitleId; }
    static std::string GetCategoryMission(ElementType type) { return GetDefinition(type)->categoryMissionId; }
    static std::string GetCategoryMissionWithDifficulty(ElementType type) {
        return GetDefinition(type)->categoryMissionWithDifficultyId;
    }
    // Gives the id of a hero, not a text key like the category getters above.
    static std::string GetHeroIdForButton(ElementType type) { return GetDefinition(type)->heroId; }
    static std::string GetHeroHintForDailyOperations(ElementType type) { return GetDefinition(type)->heroHint; }
    static std::string GetGameDamageSpriteName(ElementType type) {
        return GetDefinition(type)->gameDamageNumbersSpriteName;
    }
    // Reads a different field from GetColor, so changing one colour leaves the other alone.
    static Engine::Color GetGameColor(ElementType type) { return GetDefinition(type)->gameElementColor; }
    static Engine::Color GetHealthBarColor(ElementType type) { return GetDefinition(type)->healthBarElementColor; }
    static Engine::Color GetDamageNumberColor(ElementType type) { return GetDefinition(type)->gameDamageNumberColor; }
};

/// The look of the factions.
class FactionGui {
public:
    // Needs a preset named after each Faction value that is asked for, or GetDefinition throws.
    static constexpr const char* kFolder = "definitions/presets/Factions/";
    static Engine::Ref<DataPresets::FactionPreset> GetDefinition(Faction faction);
    static std::string GetLocalizationName(Faction faction) { return GetDefinition(faction)->localizationId; }
    static std::string GetIconSpriteName(Faction faction) { return GetDefinition(faction)->iconSpriteName; }
    static std::string GetBackgroundSpriteName(Faction faction) {
        return GetDefinition(faction)->cardBackgroundSpriteName;
    }
    static Engine::AssetReference GetPowerFightTexture(Faction faction) {
        return GetDefinition(faction)->powerFightTexture;
    }
    static Engine::AssetReference GetParticleMaterial(Faction faction) {
        return GetDefinition(faction)->factionMaterial;
    }
};

/// The names and icons of the weapon classes.
class WeaponTypeGui {
public:
    // Shared by GetDefinition and FindDefinition, so both look for the same asset and differ in
    // the outcome of a miss.
    static constexpr const char* kFolder = "definitions/presets/WeaponTypes/";
    static Engine::Ref<DataPresets::WeaponTypePreset> GetDefinition(WeaponType type);
    /// None, with an error logged, for a class whose preset is missing: a card leaves its icon out.
    static Engine::Ref<DataPresets::WeaponTypePreset> FindDefinition(WeaponType type);
    // Throws for a class without a preset, as do the icon getters below; a caller that must
    // survive that uses FindDefinition and tests the Ref.
    static std::string GetLocalizationName(WeaponType type) { return GetDefinition(type)->localizationId; }
    static std::string GetIconSpriteName(WeaponType type) { return GetDefinition(type)->iconSpriteName; }
    static std::string GetGameIconSpriteName(WeaponType type) { return GetDefinition(type)->gameIconSpriteName; }
};

/// The dressing of the arena seasons.
class ArenaThemeGui {
public:
    // Singular, unlike the other three folder names, so it does not follow their pattern.
    static constexpr const char* kFolder = "definitions/presets/ArenaTheme/";
    static Engine::Ref<DataPresets::ArenaThemePreset> GetDefinition(ArenaTheme theme);
};

}  // namespace Kelvo
