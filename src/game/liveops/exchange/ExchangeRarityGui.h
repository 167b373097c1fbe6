#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/DataAsset.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// How the spin wheel draws a prize of one rarity: its name, its colour on the wheel and in rich text, and the
/// glow of the reward dialog.
class ExchangeRarityPreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<ExchangeRarityPreset>& type) {
        type.Name("Kelvo::ExchangeRarityPreset")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &ExchangeRarityPreset::localizationId)
            .Field("color", &ExchangeRarityPreset::color)
            .Field("colorString", &ExchangeRarityPreset::colorString)
            .Field("glowColor", &ExchangeRarityPreset::glowColor)
            .Field("whiteGlowAlpha", &ExchangeRarityPreset::whiteGlowAlpha);
    }

    std::string localizationId;
    Engine::Color color;
    /// The colour written into rich text, as "#RRGGBB".
    std::string colorString;
    Engine::Color glowColor;
    float whiteGlowAlpha = 0;
};

/// The rarity presets by rarity, read from "definitions/presets/ExchangeRarity".
class ExchangeRarityGui {
public:
    static constexpr const char* kFolder = "definitions/presets/ExchangeRarity/";

    /// Throws, naming the path, for a rarity without a preset.
    static Engine::Ref<ExchangeRarityPreset> GetDefinition(ExchangeRarity rarity);
    static std::string GetLocalizationName(ExchangeRarity rarity) { return GetDefinition(rarity)->localizationId; }
    static Engine::Color GetColor(ExchangeRarity rarity) { return GetDefinition(rarity)->color; }
    static std::string GetStringColor(ExchangeRarity rarity) { return GetDefinition(rarity)->colorString; }
    static Engine::Color GetGlowColor(ExchangeRarity rarity) { return GetDefinition(rarity)->glowColor; }
    static float GetWhiteGlowAlpha(ExchangeRarity rarity) { return GetDefinition(rarity)->whiteGlowAlpha; }
};

}  // namespace Kelvo
