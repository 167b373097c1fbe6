#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// How a card looks: its name text and picture, authored under "definitions/cards/" by the card's name.
class CardDefinition : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<CardDefinition>& type) {
        type.Name("Kelvo::CardDefinition")
            .Base<Engine::DataAsset>()
            .Field("cardNameId", &CardDefinition::cardNameId)
            .Field("cardLookSpriteName", &CardDefinition::cardLookSpriteName);
    }
    /// The resource folder of card definitions.
    static constexpr const char* kFolder = "definitions/cards/";
    static std::vector<std::string> allItemCardIds() { return {"IronCapsuleElectric"}; }

    std::string cardNameId;
    std::string cardLookSpriteName;
};

/// A catalyst card's look, with the tier and element it fuses at.
class CatalystCardDefinition : public CardDefinition {
public:
    static void Describe(Engine::Type<CatalystCardDefinition>& type) {
        type.Name("Kelvo::CatalystCardDefinition")
            .Base<CardDefinition>()
            .Field("tier", &CatalystCardDefinition::tier)
            .Field("element", &CatalystCardDefinition::element)
            .Field("menuSpriteName", &CatalystCardDefinition::menuSpriteName);
    }

    int32_t tier = 0;
    ElementType element = ElementType::None;
    std::string menuSpriteName;
};

}  // namespace Kelvo
