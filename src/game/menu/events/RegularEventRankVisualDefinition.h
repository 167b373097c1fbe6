#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// The look of one rank band of the live events: its icon, the border of its leaderboard rows and of its reward
/// row, the plate behind a row's position, and whether its rows carry a gradient. Band 0 is the best.
class RegularEventRankVisualDefinition : public Engine::DataAsset {
public:
    static constexpr const char* kFolder = "definitions/presets/RegularEvent/Rank";
    static constexpr int32_t kLooks = 6;

    static void Describe(Engine::Type<RegularEventRankVisualDefinition>& type) {
        using D = RegularEventRankVisualDefinition;
        type.Name("Kelvo::RegularEventRankVisualDefinition")
            .Base<Engine::DataAsset>()
            .Field("rankIconSpriteName", &D::rankIconSpriteName)
            .Field("borderSpriteName", &D::borderSpriteName)
            .Field("rankBorderSpriteName", &D::rankBorderSpriteName)
            .Field("positionBackgroundSpriteName", &D::positionBackgroundSpriteName)
            .Field("hasGradient", &D::hasGradient);
    }

    /// The look of band `rankIndex`; bands past the last look take the last one.
    static Engine::Ref<RegularEventRankVisualDefinition> GetDefinition(int32_t rankIndex);

    std::string rankIconSpriteName;
    std::string borderSpriteName;
    std::string rankBorderSpriteName;
    std::string positionBackgroundSpriteName;
    bool hasGradient = false;
};

}  // namespace Kelvo
