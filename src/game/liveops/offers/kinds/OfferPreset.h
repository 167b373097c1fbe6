#pragma once
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// The look of an offer's record in the offers tab and of its dialog, named by the offer's `look`.
class OfferPreset : public Engine::DataAsset {
public:
    static constexpr const char* kFolder = "definitions/presets/Offers/";
    /// The background of the look an offer falls back to.
    static constexpr const char* kTestingSprite = "kelvo-menu-offers-tab-azure-background";
    static void Describe(Engine::Type<OfferPreset>& type) {
        type.Name("Kelvo::OfferPreset")
            .Base<Engine::DataAsset>()
            .Field("useGradient", &OfferPreset::useGradient)
            .Field("backgroundSpriteName", &OfferPreset::backgroundSpriteName)
            .Field("backgroundGradient", &OfferPreset::backgroundGradient)
            .Field("backgroundAlpha", &OfferPreset::backgroundAlpha)
            .Field("backgroundStripeColor", &OfferPreset::backgroundStripeColor)
            .Field("sunburstColor", &OfferPreset::sunburstColor)
            .Field("backgroundArrows", &OfferPreset::backgroundArrows)
            .Field("backgroundColor", &OfferPreset::backgroundColor)
            .Field("sunburstDialogColor", &OfferPreset::sunburstDialogColor)
            .Field("particleDialogColor", &OfferPreset::particleDialogColor);
    }

    /// The record uses the gradient material rather than its background colour.
    bool useGradient = false;
    std::string backgroundSpriteName;
    Engine::AssetReference backgroundGradient;
    float backgroundAlpha = 1;
    Engine::Color backgroundStripeColor;
    Engine::Color sunburstColor;
    bool backgroundArrows = false;
    Engine::Color backgroundColor;
    Engine::Color sunburstDialogColor;
    Engine::Color particleDialogColor;
};

}  // namespace Kelvo
