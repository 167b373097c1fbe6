#pragma once
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// An ability's name, pictures, the mission ability it creates with its authored setup, and the key of the item
/// class that shows its levels.
class AbilityDefinition : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<AbilityDefinition>& type) {
        type.Name("Kelvo::AbilityDefinition")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &AbilityDefinition::localizationId)
            .Field("sprite", &AbilityDefinition::sprite)
            .Field("abilitySpriteSize", &AbilityDefinition::abilitySpriteSize)
            .Field("gameSprite", &AbilityDefinition::gameSprite)
            .Field("abilityType", &AbilityDefinition::abilityType)
            .Field("configType", &AbilityDefinition::configType)
            .Field("initialCoolDown", &AbilityDefinition::initialCoolDown)
            .Owned("abilitySetup", &AbilityDefinition::abilitySetup);
    }

    std::string descriptionLocalizationId() const { return localizationId + "-description"; }

    std::string localizationId;
    Engine::AssetReference sprite;
    Engine::Vector2 abilitySpriteSize{0, 0};
    std::string gameSprite;
    /// The class of the mission ability to create.
    std::string abilityType;
    /// Chooses the item class.
    std::string configType;
    float initialCoolDown = 3;
    /// What the mission ability needs, as authored; the items hand it through.
    Engine::Ref<Engine::Object> abilitySetup;
};

}  // namespace Kelvo
