/*
 * Defines the data assets that hold the looks of elements, factions, weapon classes, arena themes,
 * card grades and currencies. Each type is a plain record of public fields with a static Describe
 * that pairs the fields with their names through member pointers. TypeGui.cpp registers the types,
 * and the classes in TypeGui.h load four of them by enumeration value and hand out single fields
 * or the whole preset. A new field needs both its member and its Field line: without the latter
 * the code still compiles, but the field stays out of the type's description.
 */
#pragma once
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo::DataPresets {

/// The look of an element: names, sprites, colours and materials in the menus and in missions.
class ElementTypePreset : public Engine::DataAsset {
public:
    // The field names are strings apart from the C++ identifiers: renaming a member leaves its
    // described name as it was, and a mistyped string still compiles.
    static void Describe(Engine::Type<ElementTypePreset>& type) {
        type.Name("Kelvo::DataPresets::ElementTypePreset")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &ElementTypePreset::localizationId)
            .Field("iconSpriteName", &ElementTypePreset::iconSpriteName)
            .Field("smallBackgroundSpriteName", &ElementTypePreset::smallBackgroundSpriteName)
            .Field("bigBackgroundSpriteName", &ElementTypePreset::bigBackgroundSpriteName)
            .Field("elementColor", &ElementTypePreset::elementColor)
            .Field("elementStringColor", &ElementTypePreset::elementStringColor)
            .Field("elementHeroLocalizationId", &ElementTypePreset::elementHeroLocalizationId)
            .Field("powerFightTexture", &ElementTypePreset::powerFightTexture)
            .Field("elementMaterial", &ElementTypePreset::elementMaterial)
            .Field("heroAssemblyColor", &ElementTypePreset::heroAssemblyColor)
            .Field("heroAssemblyStringColor", &ElementTypePreset::heroAssemblyStringColor)
            .Field("catalystLocalizationId", &ElementTypePreset::catalystLocalizationId)
            .Field("categoryTitleId", &ElementTypePreset::categoryTitleId)
            .Field("categoryMissionId", &ElementTypePreset::categoryMissionId)
            .Field("categoryMissionWithDifficultyId", &ElementTypePreset::categoryMissionWithDifficultyId)
            .Field("heroId", &ElementTypePreset::heroId)
            .Field("heroHint", &ElementTypePreset::heroHint)
            .Field("gameDamageNumbersSpriteName", &ElementTypePreset::gameDamageNumbersSpriteName)
            .Field("gameElementColor", &ElementTypePreset::gameElementColor)
            .Field("healthBarElementColor", &ElementTypePreset::healthBarElementColor)
            .Field("gameDamageNumberColor", &ElementTypePreset::gameDamageNumberColor)
            .Field("gameElementTextColor", &ElementTypePreset::gameElementTextColor);
    }

    std::string localizationId;
    // Also the icon of an element requirement, which RequirementLook draws without a background.
    std::string iconSpriteName;
    // The small and big backgrounds have a getter each, and neither replaces the other when one is
    // empty.
    std::string smallBackgroundSpriteName;
    std::string bigBackgroundSpriteName;
    // Returned by GetColor. The colours further down are separate values, not shades computed from
    // this one.
    Engine::Color elementColor;
    // A colour kept as text beside the Engine::Color above. Nothing here derives one from the
    // other, so a change to one does not reach its partner.
    std::string elementStringColor;
    std::string elementHeroLocalizationId;
    // Only a reference to the texture: GetPowerFightTexture passes it on without loading what it
    // points to.
    Engine::AssetReference powerFightTexture;
    // Returned by GetParticleMaterial, as factionMaterial is for factions.
    Engine::AssetReference elementMaterial;
    // Paired with a text form in the next field, in the same way as elementColor, and just as
    // independent of it.
    Engine::Color heroAssemblyColor;
    std::string heroAssemblyStringColor;
    // Reached through the Ref of GetDefinition, since ElementTypeGui gives it no getter of its
    // own.
    std::string catalystLocalizationId;
    // The title, the mission and the mission with difficulty are three separate keys; an empty one
    // is returned empty, with no fallback to its neighbours.
    std::string categoryTitleId;
    std::string categoryMissionId;
    std::string categoryMissionWithDifficultyId;
    /// One of `HeroDefinition::allHeroIds`.
    std::string heroId;
    std::string heroHint;
    std::string gameDamageNumbersSpriteName;
    // This colour and the next two serve GetGameColor, GetHealthBarColor and GetDamageNumberColor
    // in that order, and can be tuned one by one.
    Engine::Color gameElementColor;
    Engine::Color healthBarElementColor;
    Engine::Color gameDamageNumberColor;
    // Has no getter in ElementTypeGui; it is read from the preset itself.
    Engine::Color gameElementTextColor;
};

/// The look of a faction and the text keys of its events and stores.
class FactionPreset : public Engine::DataAsset {
public:
    // The described name carries the full namespace, like the other presets here, which keeps it
    // apart from the Faction enumeration whose values name the assets.
    static void Describe(Engine::Type<FactionPreset>& type) {
        type.Name("Kelvo::DataPresets::FactionPreset")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &FactionPreset::localizationId)
            .Field("iconSpriteName", &FactionPreset::iconSpriteName)
            .Field("cardBackgroundSpriteName", &FactionPreset::cardBackgroundSpriteName)
            .Field("powerFightTexture", &FactionPreset::powerFightTexture)
            .Field("factionMaterial", &FactionPreset::factionMaterial)
            .Field("eventTokenLocalizationId", &FactionPreset::eventTokenLocalizationId)
            .Field("notEnoughTitleLocalizationId", &FactionPreset::notEnoughTitleLocalizationId)
            .Field("notEnoughTextLocalizationId", &FactionPreset::notEnoughTextLocalizationId)
            .Field("notEnoughListTitleLocalizationId", &FactionPreset::notEnoughListTitleLocalizationId)
            .Field("eventMonthLocalizationId", &FactionPreset::eventMonthLocalizationId)
            .Field("factionRelatedEventsLocalizationId", &FactionPreset::factionRelatedEventsLocalizationId)
            .Field("factionHeroesLocalizationId", &FactionPreset::factionHeroesLocalizationId)
            .Field("factionCratesLocalizationId", &FactionPreset::factionCratesLocalizationId)
            .Field("factionStoreLocalizationId", &FactionPreset::factionStoreLocalizationId)
            .Field("factionStoreRewardDialogLocalizationId", &FactionPreset::factionStoreRewardDialogLocalizationId);
    }

    std::string localizationId;
    // RequirementLook draws this icon on a background, unlike an element's.
    std::string iconSpriteName;
    // What FactionGui::GetBackgroundSpriteName returns; the getter's name leaves out the card.
    std::string cardBackgroundSpriteName;
    Engine::AssetReference powerFightTexture;
    Engine::AssetReference factionMaterial;
    // From here to the end of the class the fields have no getter in FactionGui: code that wants
    // one takes the preset from GetDefinition and reads it there.
    std::string eventTokenLocalizationId;
    // Each faction holds its own title, text and list title for this case, so the wording can
    // differ between factions.
    std::string notEnoughTitleLocalizationId;
    std::string notEnoughTextLocalizationId;
    std::string notEnoughListTitleLocalizationId;
    std::string eventMonthLocalizationId;
    std::string factionRelatedEventsLocalizationId;
    std::string factionHeroesLocalizationId;
    std::string factionCratesLocalizationId;
    std::string factionStoreLocalizationId;
    std::string factionStoreRewardDialogLocalizationId;
};

/// The name and icons of a weapon class.
class WeaponTypePreset : public Engine::DataAsset {
public:
    // Weapon classes are the one kind here that can also be looked up without throwing, through
    // WeaponTypeGui::FindDefinition.
    static void Describe(Engine::Type<WeaponTypePreset>& type) {
        type.Name("Kelvo::DataPresets::WeaponTypePreset")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &WeaponTypePreset::localizationId)
            .Field("iconSpriteName", &WeaponTypePreset::iconSpriteName)
            .Field("gameIconSpriteName", &WeaponTypePreset::gameIconSpriteName)
            .Field("systemIconSpriteName", &WeaponTypePreset::systemIconSpriteName);
    }

    std::string localizationId;
    std::string iconSpriteName;
    // Separate from iconSpriteName, with its own getter, so the two can name different sprites.
    std::string gameIconSpriteName;
    // Read from the preset itself, as WeaponTypeGui offers getters for just the two icons above.
    std::string systemIconSpriteName;
};

/// The dressing of an arena season: names, particles, glows and colours.
class ArenaThemePreset : public Engine::DataAsset {
public:
    // ArenaThemeGui returns the whole preset, so its callers use these members directly, and
    // renaming one affects them.
    static void Describe(Engine::Type<ArenaThemePreset>& type) {
        type.Name("Kelvo::DataPresets::ArenaThemePreset")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &ArenaThemePreset::localizationId)
            .Field("particleMaterial", &ArenaThemePreset::particleMaterial)
            .Field("bossLocalizationId", &ArenaThemePreset::bossLocalizationId)
            .Field("smallImageId", &ArenaThemePreset::smallImageId)
            .Field("titleGlowColor", &ArenaThemePreset::titleGlowColor)
            .Field("tokenColorString", &ArenaThemePreset::tokenColorString)
            .Field("atlasId", &ArenaThemePreset::atlasId)
            .Field("alphaOfTop", &ArenaThemePreset::alphaOfTop)
            .Field("screenTitleGlowColor", &ArenaThemePreset::screenTitleGlowColor)
            .Field("screenBossGlowColor", &ArenaThemePreset::screenBossGlowColor);
    }

    std::string localizationId;
    Engine::AssetReference particleMaterial;
    std::string bossLocalizationId;
    std::string smallImageId;
    // Independent of screenTitleGlowColor below, which holds a colour of its own.
    Engine::Color titleGlowColor;
    // Text only: unlike the element colours, it has no Engine::Color partner.
    std::string tokenColorString;
    std::string atlasId;
    // A new preset starts at 1, full opacity; without the initializer the value would be
    // undefined.
    float alphaOfTop = 1;
    Engine::Color screenTitleGlowColor;
    Engine::Color screenBossGlowColor;
};

/// The look of a card grade: its name, card backgrounds and colour.
class GradePreset : public Engine::DataAsset {
public:
    // The wing placement is described through its int32_t member, so the type sees a plain number
    // and not the enumeration declared below.
    static void Describe(Engine::Type<GradePreset>& type) {
        type.Name("Kelvo::DataPresets::GradePreset")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &GradePreset::localizationId)
            .Field("backgroundSmallSpriteName", &GradePreset::backgroundSmallSpriteName)
            .Field("backgroundBigSpriteName", &GradePreset::backgroundBigSpriteName)
            .Field("gradeColor", &GradePreset::gradeColor)
            .Field("heroBorderColor", &GradePreset::heroBorderColor)
            .Field("heroWingPlacement", &GradePreset::heroWingPlacement)
            .Field("heroWingSpriteName", &GradePreset::heroWingSpriteName)
            .Field("heroBottomCount", &GradePreset::heroBottomCount)
            .Field("heroBottomSpriteName", &GradePreset::heroBottomSpriteName);
    }

    /// The places of the wing ornaments on a hero card, as flags.
    enum HeroWingPlacement : int32_t { None = 0, Pos1 = 1, Pos2 = 2, Pos3 = 4, Pos4 = 8 };

    std::string localizationId;
    std::string backgroundSmallSpriteName;
    std::string backgroundBigSpriteName;
    Engine::Color gradeColor;
    Engine::Color heroBorderColor;
    // An int32_t because flags combine into values that are no enumerator: Pos1 | Pos4 is 9, and
    // all four places make 15. Test a place with a bitwise and; comparing with == would miss
    // combinations.
    int32_t heroWingPlacement = None;
    std::string heroWingSpriteName;
    /// The number of bottom ornaments.
    int32_t heroBottomCount = 0;
    // One sprite name stands for however many ornaments heroBottomCount asks for, and none are
    // asked for by default.
    std::string heroBottomSpriteName;
};

/// The texts and picture of a currency in the dialogs that explain it.
class CurrencyTypePreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<CurrencyTypePreset>& type) {
        type.Name("Kelvo::DataPresets::CurrencyTypePreset")
            .Base<Engine::DataAsset>()
            .Field("titleLocalizationId", &CurrencyTypePreset::titleLocalizationId)
            .Field("bigTextureName", &CurrencyTypePreset::bigTextureName)
            .Field("textureSize", &CurrencyTypePreset::textureSize)
            .Field("descriptionLocalizationId", &CurrencyTypePreset::descriptionLocalizationId)
            .Field("listTitleLocalizationId", &CurrencyTypePreset::listTitleLocalizationId);
    }

    std::string titleLocalizationId;
    // A texture given by name, where the element and faction presets hold an AssetReference.
    std::string bigTextureName;
    // Starts at 0 by 0, so a new preset has a defined size before it is filled in.
    Engine::Vector2 textureSize{0, 0};
    std::string descriptionLocalizationId;
    std::string listTitleLocalizationId;
};

}  // namespace Kelvo::DataPresets
