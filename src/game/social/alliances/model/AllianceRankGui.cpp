#include "game/social/alliances/model/AllianceRankGui.h"

#include "game/model/presets/LoadPreset.h"

namespace Kelvo {

KELVO_REGISTER(DataPresets::AllianceRankPreset);

Engine::Ref<DataPresets::AllianceRankPreset> AllianceRankGui::GetDefinition(Alliances::AllianceRank rank) {
    return LoadPreset<DataPresets::AllianceRankPreset>(kFolder, rank);
}

}  // namespace Kelvo
