/*
 * Describes one armor asset as a text key, a sprite reference and a sprite size, bound by name in
 * Describe.
 */
#pragma once
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// An armor's name and picture.
class ArmorDefinition : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<ArmorDefinition>& type) {
        type.Name("Kelvo::ArmorDefinition")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &ArmorDefinition::localizationId)
            .Field("sprite", &ArmorDefinition::sprite)
            .Field("armorSpriteSize", &ArmorDefinition::armorSpriteSize);
    }

    // A localization key, not display text: ArmorItemOf::name passes it through Localize on every
    // call.
    std::string localizationId;
    Engine::AssetReference sprite;
    Engine::Vector2 armorSpriteSize{0, 0};
};

}  // namespace Kelvo
