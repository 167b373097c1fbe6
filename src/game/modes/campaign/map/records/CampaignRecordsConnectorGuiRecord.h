#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}
namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {

class MissionLook;

/// One dot of a connector on the campaign map.
class CampaignDotGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<CampaignDotGuiRecord>& type) {
        type.Name("Kelvo::CampaignDotGuiRecord")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &CampaignDotGuiRecord::m_RectTransform);
    }
    void SetPosition(Engine::Vector2 position);

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
};

/// The dotted line that joins two mission nodes on the map, or a node and the map's edge. The dots start and end
/// just outside the nodes' hexagonal outlines, which reach further below a node, where its stars sit.
class CampaignRecordsConnectorGuiRecord : public Engine::Component {
public:
    static constexpr float DOT_DIAMETER = 13;
    static constexpr float DEFAULT_DOT_GAP = 8;
    static constexpr float TOP_RADIUS = 122;
    static constexpr float BOTTOM_RADIUS = 160;
    static constexpr float SMALL_MULTIPLY = 0.8f;

    static void Describe(Engine::Type<CampaignRecordsConnectorGuiRecord>& type) {
        type.Name("Kelvo::CampaignRecordsConnectorGuiRecord")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &CampaignRecordsConnectorGuiRecord::m_RectTransform);
    }
    void Construct(Engine::Ref<Tarnwick::Core::GuiPool> guiPool) { m_GuiPool = std::move(guiPool); }

    /// The connector fills its parent.
    void FirstInitialize();
    /// Dots from the first node (or the left edge) to the second (or the right edge) across the parent rect.
    void Initialize(const Engine::Ref<MissionLook>& firstLook, const Engine::Ref<MissionLook>& secondLook,
                    const Engine::Ref<Engine::RectTransform>& parent);
    void Hide();

    /// The dots' places, in map units about the centre of a map of that size.
    static std::vector<Engine::Vector2> DotPositions(const MissionLook* firstLook, const MissionLook* secondLook,
                                                     Engine::Vector2 mapSize);
    /// From a node's centre to its outline along an angle (degrees, counter-clockwise from the right).
    static float GetRadius(bool isBig, float angle);
    static float GetDistanceForRegularHexagon(float radius, float angle);
    static float CombineRadius(float top, float bottom, float angle);

    size_t dotCount() const { return m_Dots.size(); }

private:
    void OnDestroy() override { Hide(); }
    void SetDotCount(size_t count);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    std::vector<Engine::Ref<CampaignDotGuiRecord>> m_Dots;
};

}  // namespace Kelvo
