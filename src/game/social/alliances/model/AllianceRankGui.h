#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/DataAsset.h"
#include "game/model/data/alliances/AlliancePlayerData.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {
namespace DataPresets {

/// The look of an alliance rank: its name and the colour it is written in.
class AllianceRankPreset : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<AllianceRankPreset>& type) {
        type.Name("Kelvo::DataPresets::AllianceRankPreset")
            .Base<Engine::DataAsset>()
            .Field("localizationId", &AllianceRankPreset::localizationId)
            .Field("titleLocalizationId", &AllianceRankPreset::titleLocalizationId)
            .Field("toRankLocalizationId", &AllianceRankPreset::toRankLocalizationId)
            .Field("colorString", &AllianceRankPreset::colorString)
            .Field("color", &AllianceRankPreset::color)
            .Field("chatColor", &AllianceRankPreset::chatColor);
    }
    std::string localizationId;
    /// The rank as a title, a format of the rank's colour string.
    std::string titleLocalizationId;
    /// The label of the action that gives a member this rank.
    std::string toRankLocalizationId;
    /// A rich-text colour, "#RRGGBB".
    std::string colorString;
    /// The same colour, for pictures: a member's frame.
    Engine::Color color;
    /// The colour of an author's name in the chat.
    Engine::Color chatColor;
};

}  // namespace DataPresets

/// The looks of the alliance ranks, one preset a rank.
class AllianceRankGui {
public:
    static constexpr const char* kFolder = "definitions/AllianceRanks/";
    static Engine::Ref<DataPresets::AllianceRankPreset> GetDefinition(Alliances::AllianceRank rank);
    /// The colour of a chat author's name for the rank; white for a rank without a look.
    static Engine::Color GetChatColor(Alliances::AllianceRank rank);
    /// The rank as a title in its colour; empty for a rank without a look.
    static std::string Title(Alliances::AllianceRank rank, const Tarnwick::Core::LocalizationModule& localization);
};

}  // namespace Kelvo
