#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/DataAsset.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// The look of a calendar day of one rarity, and the texts of the hint that names the next day of it.
class CalendarRarityPreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<CalendarRarityPreset>& type) {
        type.Name("Kelvo::CalendarRarityPreset")
            .Base<Engine::DataAsset>()
            .Field("glowColor", &CalendarRarityPreset::glowColor)
            .Field("overlayColor", &CalendarRarityPreset::overlayColor)
            .Field("gradientColor", &CalendarRarityPreset::gradientColor)
            .Field("stringColor", &CalendarRarityPreset::stringColor)
            .Field("hintOneLocalizationId", &CalendarRarityPreset::hintOneLocalizationId)
            .Field("hintXLocalizationId", &CalendarRarityPreset::hintXLocalizationId)
            .Field("localizationId", &CalendarRarityPreset::localizationId)
            .Field("color", &CalendarRarityPreset::color);
    }

    Engine::Color glowColor;
    Engine::Color overlayColor;
    Engine::Color gradientColor;
    /// The colour written into rich text, as "#RRGGBB".
    std::string stringColor;
    std::string hintOneLocalizationId;
    std::string hintXLocalizationId;
    std::string localizationId;
    Engine::Color color;
};

/// The rarity presets by rarity, read from "definitions/presets/CalendarRarity".
class CalendarRarityGui {
public:
    static constexpr const char* kFolder = "definitions/presets/CalendarRarity/";

    /// Throws, naming the path, for a rarity without a preset.
    static Engine::Ref<CalendarRarityPreset> GetDefinition(CalendarRarity rarity);
    static Engine::Color GetGlowColor(CalendarRarity rarity) { return GetDefinition(rarity)->glowColor; }
    static Engine::Color GetOverlayColor(CalendarRarity rarity) { return GetDefinition(rarity)->overlayColor; }
    static Engine::Color GetGradientColor(CalendarRarity rarity) { return GetDefinition(rarity)->gradientColor; }
    static std::string GetStringColor(CalendarRarity rarity) { return GetDefinition(rarity)->stringColor; }
    /// The hint's text id for a day that many days away.
    static std::string GetHint(CalendarRarity rarity, int32_t days);
};

}  // namespace Kelvo
