#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// The look of one rank of the power fight's groups: the rows and the large position records of its alliances.
/// One preset per rank, best first; ranks beyond them take the last.
class PowerFightRankVisualDefinition : public Engine::DataAsset {
public:
    static constexpr const char* kFolder = "definitions/presets/PowerFight";

    static void Describe(Engine::Type<PowerFightRankVisualDefinition>& type) {
        using V = PowerFightRankVisualDefinition;
        type.Name("Kelvo::PowerFightRankVisualDefinition")
            .Base<Engine::DataAsset>()
            .Field("borderColor", &V::borderColor)
            .Field("hasGradient", &V::hasGradient)
            .Field("positionBackgroundSpriteName", &V::positionBackgroundSpriteName)
            .Field("rankIconSpriteName", &V::rankIconSpriteName)
            .Field("rankBorderSpriteName", &V::rankBorderSpriteName)
            .Field("positionColor", &V::positionColor)
            .Field("topScale", &V::topScale)
            .Field("topPositionY", &V::topPositionY)
            .Field("topFontSize", &V::topFontSize)
            .Field("hasTopWings", &V::hasTopWings)
            .Field("topWingSize", &V::topWingSize)
            .Field("leftTopWingPosition", &V::leftTopWingPosition)
            .Field("rightTopWingPosition", &V::rightTopWingPosition)
            .Field("bottomWingSize", &V::bottomWingSize)
            .Field("leftBottomWingPosition", &V::leftBottomWingPosition)
            .Field("rightBottomWingPosition", &V::rightBottomWingPosition);
    }

    /// Every preset of the folder, in the order of their file names.
    static std::vector<Engine::Ref<PowerFightRankVisualDefinition>> LoadAll();

    Engine::Color borderColor{0, 0, 0, 0};
    bool hasGradient = false;
    std::string positionBackgroundSpriteName;
    std::string rankIconSpriteName;
    std::string rankBorderSpriteName;
    Engine::Color positionColor{0, 0, 0, 0};
    float topScale = 1;
    float topPositionY = -15;
    float topFontSize = 38;
    bool hasTopWings = false;
    Engine::Vector2 topWingSize{36, 8};
    Engine::Vector2 leftTopWingPosition{-30, -11};
    Engine::Vector2 rightTopWingPosition{30, -11};
    Engine::Vector2 bottomWingSize{56, 8};
    Engine::Vector2 leftBottomWingPosition{-30, -23};
    Engine::Vector2 rightBottomWingPosition{30, -23};
};

}  // namespace Kelvo
