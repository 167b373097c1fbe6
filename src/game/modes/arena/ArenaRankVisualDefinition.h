#pragma once
#include "game/model/ranks/RankVisualDefinition.h"

namespace Kelvo {

/// How a rank band of the arenas looks.
class ArenaRankVisualDefinition : public RankVisualDefinitionOf<ArenaRankVisualDefinition> {
public:
    static constexpr const char* kFolder = "definitions/presets/ArenaRanks";

    static void Describe(Engine::Type<ArenaRankVisualDefinition>& type) {
        type.Name("Kelvo::ArenaRankVisualDefinition").Base<RankVisualDefinition>();
    }
};

}  // namespace Kelvo
