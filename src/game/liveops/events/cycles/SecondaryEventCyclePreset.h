/*
 * Holds the look and the texts of a seasonal theme as a data asset, together with the way to load
 * it. Describe binds each field to a string key, and GetDefinition picks the asset of a theme from
 * one folder. The seasonal store takes its name and its reward titles from here. The text fields
 * carry localization ids, so whoever shows them still has to localize them.
 */
#pragma once
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo::DataPresets {

/// The look and the texts of one seasonal cycle theme. The themed texts are formats of the two colour strings.
class SecondaryEventCyclePreset : public Engine::DataAsset {
public:
    // The string keys tie the described data to the members: a member may be renamed as long as
    // its key stays, while a changed key no longer matches data written under the old one. A new
    // field needs both a member below and an entry here, or the type description does not know it.
    static void Describe(Engine::Type<SecondaryEventCyclePreset>& type) {
        using P = SecondaryEventCyclePreset;
        type.Name("Kelvo::DataPresets::SecondaryEventCyclePreset")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &P::localizationId)
            .Field("descriptionLocalizationId", &P::descriptionLocalizationId)
            .Field("cycleImage", &P::cycleImage)
            .Field("dialogRegularEventLocalizationId", &P::dialogRegularEventLocalizationId)
            .Field("dialogTokenLocalizationId", &P::dialogTokenLocalizationId)
            .Field("dialogStoreLocalizationId", &P::dialogStoreLocalizationId)
            .Field("eventColor", &P::eventColor)
            .Field("frontColor", &P::frontColor)
            .Field("hintGlowColor", &P::hintGlowColor)
            .Field("color1string", &P::color1string)
            .Field("color2string", &P::color2string)
            .Field("particleMaterial", &P::particleMaterial)
            .Field("particleSpriteName", &P::particleSpriteName)
            .Field("tokenLocalizationId", &P::tokenLocalizationId)
            .Field("menuCurrencySpriteName", &P::menuCurrencySpriteName)
            .Field("notEnoughLocalizationId", &P::notEnoughLocalizationId)
            .Field("notEnoughDescriptionLocalizationId", &P::notEnoughDescriptionLocalizationId)
            .Field("notEnoughListTitleLocalizationId", &P::notEnoughListTitleLocalizationId)
            .Field("rewardDialogLocalizationId", &P::rewardDialogLocalizationId)
            .Field("smallCardSpriteName", &P::smallCardSpriteName)
            .Field("bigCardSpriteName", &P::bigCardSpriteName)
            .Field("storeLocalizationId", &P::storeLocalizationId)
            .Field("recordCycleImage", &P::recordCycleImage)
            .Field("recordGlowColor", &P::recordGlowColor)
            .Field("backgroundMaterial", &P::backgroundMaterial)
            .Field("regularEventRecordOverlayColor", &P::regularEventRecordOverlayColor)
            .Field("regularEventTitleColor", &P::regularEventTitleColor)
            .Field("regularEventTitleGlowColor", &P::regularEventTitleGlowColor);
    }

    std::string localizationId;
    std::string descriptionLocalizationId;
    std::string cycleImage;
    std::string dialogRegularEventLocalizationId;
    std::string dialogTokenLocalizationId;
    std::string dialogStoreLocalizationId;
    Engine::Color eventColor;
    Engine::Color frontColor;
    Engine::Color hintGlowColor;
    // Kept as a string, unlike the Engine::Color fields, because it is put into the themed texts
    // as a format argument.
    std::string color1string;
    std::string color2string;
    Engine::AssetReference particleMaterial;
    std::string particleSpriteName;
    std::string tokenLocalizationId;
    std::string menuCurrencySpriteName;
    std::string notEnoughLocalizationId;
    std::string notEnoughDescriptionLocalizationId;
    std::string notEnoughListTitleLocalizationId;
    // Shared by all slots of the seasonal store: rewardTitleId returns it whatever the slot sells.
    std::string rewardDialogLocalizationId;
    std::string smallCardSpriteName;
    std::string bigCardSpriteName;
    // SecondaryEventCycle::storeNameLocId returns this id unlocalized.
    std::string storeLocalizationId;
    std::string recordCycleImage;
    Engine::Color recordGlowColor;
    Engine::AssetReference backgroundMaterial;
    Engine::Color regularEventRecordOverlayColor;
    Engine::Color regularEventTitleColor;
    Engine::Color regularEventTitleGlowColor;
};

}  // namespace Kelvo::DataPresets

namespace Kelvo {

/// The presets of the seasonal cycle themes.
class SecondaryEventCycleGui {
public:
    // The store code uses the loaded preset directly, so a theme that a cycle can take needs its
    // preset in this folder. Christmas is needed in any case, since a cycle starts on it and falls
    // back to it for an unknown name.
    static constexpr const char* kFolder = "definitions/presets/CycleTheme/";
    /// Loads the theme's preset anew by its name.
    static Engine::Ref<DataPresets::SecondaryEventCyclePreset> GetDefinition(CycleTheme theme);
};

}  // namespace Kelvo
