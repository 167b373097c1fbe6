#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// How a hero looks in the menus: its text keys, card sprite, face placement and big picture. One asset a hero,
/// at `folder` followed by the hero's id.
class HeroDefinition : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<HeroDefinition>& type) {
        type.Name("Kelvo::HeroDefinition")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &HeroDefinition::localizationId)
            .Field("analyticsId", &HeroDefinition::analyticsId)
            .Field("heroBigCardSpriteName", &HeroDefinition::heroBigCardSpriteName)
            .Field("heroFaceOffset", &HeroDefinition::heroFaceOffset)
            .Field("gameHeroFaceOffset", &HeroDefinition::gameHeroFaceOffset)
            .Field("bigTexture", &HeroDefinition::bigTexture);
    }

    static inline const std::string folder = "definitions/heroes/";
    /// The heroes that presets naming a hero may choose from.
    static const std::vector<std::string>& allHeroIds();

    /// The definition of a hero id; none when the content has none.
    static Engine::Ref<HeroDefinition> Load(const std::string& heroId);

    std::string quoteId() const { return localizationId + "-quote"; }
    std::string descriptionId() const { return localizationId + "-description"; }

    std::string localizationId;
    std::string analyticsId;
    std::string heroBigCardSpriteName;
    Engine::Vector2 heroFaceOffset{0, 0};
    Engine::Vector2 gameHeroFaceOffset{0, 0};
    Engine::AssetReference bigTexture;
};

}  // namespace Kelvo
