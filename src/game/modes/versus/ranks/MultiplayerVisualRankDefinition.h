#pragma once
#include "game/model/ranks/RankVisualDefinition.h"

namespace Kelvo {

/// How a rank band of the versus season's leaderboard looks.
class MultiplayerVisualRankDefinition : public RankVisualDefinitionOf<MultiplayerVisualRankDefinition> {
public:
    static constexpr const char* kFolder = "definitions/presets/Multiplayer";

    static void Describe(Engine::Type<MultiplayerVisualRankDefinition>& type) {
        type.Name("Kelvo::MultiplayerVisualRankDefinition").Base<RankVisualDefinition>();
    }
};

}  // namespace Kelvo
