#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/DataAsset.h"
#include "game/social/chat/AllianceChatSystemMessage.h"

namespace Kelvo {
namespace DataPresets {

/// The look of one kind of alliance system message: its icon, colours and text template ({0} the player it is
/// about, {1} the one who acted, {2} a number, {3} a rank, {4} a titan's rarity).
class AllianceChatSystemMessagePreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<AllianceChatSystemMessagePreset>& type) {
        type.Name("Kelvo::DataPresets::AllianceChatSystemMessagePreset")
            .Base<Engine::DataAsset>()
            .Field("iconSpriteName", &AllianceChatSystemMessagePreset::iconSpriteName)
            .Field("backgroundColor", &AllianceChatSystemMessagePreset::backgroundColor)
            .Field("textColor", &AllianceChatSystemMessagePreset::textColor)
            .Field("textLocalizationId", &AllianceChatSystemMessagePreset::textLocalizationId);
    }
    std::string iconSpriteName;
    Engine::Color backgroundColor;
    Engine::Color textColor;
    std::string textLocalizationId;
};

}  // namespace DataPresets

/// The looks of the system-message kinds, one preset a kind.
class AllianceChatSystemMessageGui {
public:
    static constexpr const char* kFolder = "definitions/presets/AllianceChat/";
    static Engine::Ref<DataPresets::AllianceChatSystemMessagePreset> GetDefinition(AllianceChatSystemMessage type);
};

}  // namespace Kelvo
