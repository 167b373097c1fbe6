#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// How a rank band of the arenas looks: the leaderboard row's border and position background, and the rank
/// records' icon and border (sprites of the menu atlas; an empty name shows none). The presets are named to sort
/// in rank order, the best band first.
class ArenaRankVisualDefinition : public Engine::DataAsset {
public:
    static constexpr const char* kFolder = "definitions/presets/ArenaRanks";

    static void Describe(Engine::Type<ArenaRankVisualDefinition>& type) {
        using V = ArenaRankVisualDefinition;
        type.Name("Kelvo::ArenaRankVisualDefinition")
            .Base<Engine::DataAsset>()
            .Field("borderSpriteName", &V::borderSpriteName)
            .Field("hasGradient", &V::hasGradient)
            .Field("positionBackgroundSpriteName", &V::positionBackgroundSpriteName)
            .Field("rankIconSpriteName", &V::rankIconSpriteName)
            .Field("rankBorderSpriteName", &V::rankBorderSpriteName);
    }

    /// Every preset, in rank order; loaded once.
    static const std::vector<Engine::Ref<ArenaRankVisualDefinition>>& All();
    /// The look of the band at `index`: the last preset's beyond them; none without presets.
    static Engine::Ref<ArenaRankVisualDefinition> ForBand(size_t index);

    std::string borderSpriteName;
    bool hasGradient = false;
    std::string positionBackgroundSpriteName;
    std::string rankIconSpriteName;
    std::string rankBorderSpriteName;
};

}  // namespace Kelvo
