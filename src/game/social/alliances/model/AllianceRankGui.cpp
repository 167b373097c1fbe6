/*
 * Loads the preset of an alliance rank from the ranks folder and derives the chat colour and the
 * coloured title from it. Both fall back to a default when no preset is found.
 */
#include "game/social/alliances/model/AllianceRankGui.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/presets/LoadPreset.h"

namespace Kelvo {

KELVO_REGISTER(DataPresets::AllianceRankPreset);

Engine::Ref<DataPresets::AllianceRankPreset> AllianceRankGui::GetDefinition(Alliances::AllianceRank rank) {
    return LoadPreset<DataPresets::AllianceRankPreset>(kFolder, rank);
}

Engine::Color AllianceRankGui::GetChatColor(Alliances::AllianceRank rank) {
    const auto look = GetDefinition(rank);
    return look ? look->chatColor : Engine::Color{};
}

std::string AllianceRankGui::Title(Alliances::AllianceRank rank,
                                   const Tarnwick::Core::LocalizationModule& localization) {
    const auto look = GetDefinition(rank);
    // The colour string goes in as the format's argument, so the localized text decides where the
    // colour applies.
    return look ? localization.LocalizeFormat(look->titleLocalizationId, {look->colorString}) : std::string();
}

}  // namespace Kelvo
