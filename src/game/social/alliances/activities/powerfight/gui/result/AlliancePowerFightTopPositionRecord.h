#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/social/alliances/gui/AllianceBoardRowGui.h"

namespace Engine {
struct Color;
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

class PowerFightLeaderBoardAlliance;

namespace Alliances {
class PowerFightRank;
}

/// An alliance's place in the power fight, large: the place on its rank's plate in the rank's colour, framed by
/// wings, with the alliance's emblem, country, name with tag and points. The rank sets the plate's size and height
/// and which wings show.
class AlliancePowerFightTopPositionRecord : public AllianceBoardRowGui {
public:
    static void Describe(Engine::Type<AlliancePowerFightTopPositionRecord>& type);

    void Initialize(const Engine::Ref<PowerFightLeaderBoardAlliance>& alliance, int32_t position,
                    const Engine::Ref<Alliances::PowerFightRank>& rankInfo, bool showMiddleGlow);
    /// The place; a rank colours it and sets its look, none leaves both as they were.
    void SetPosition(int32_t position, const Engine::Ref<Alliances::PowerFightRank>& rank);
    /// The glows take the colour's hue and keep their own alpha; the place, the border and the wings take it whole.
    void SetColor(const Engine::Color& color);
    void SetLook(const Alliances::PowerFightRank& rank);

protected:
    bool rivalsHavePages() const override { return true; }

private:
    Engine::Ref<Engine::Image> m_TopGlow;
    Engine::Ref<Engine::Image> m_LeftTopWing;
    Engine::Ref<Engine::Image> m_RightTopWing;
    Engine::Ref<Engine::Image> m_LeftBottomWing;
    Engine::Ref<Engine::Image> m_RightBottomWing;
    std::vector<Engine::Ref<Engine::Image>> m_MiddleGlows;
    Engine::Ref<Engine::Image> m_PointsIcon;
    Engine::Ref<Engine::Image> m_Country;
};

}  // namespace Kelvo
