#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class LayoutElement;
class GridLayoutGroup;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CalendarInfoRewardGui;
namespace MysteriousCalendar {
class CalendarReward;
}

/// A group of the mysterious calendar's info dialog: the rewards of one rarity under its name, in rows of tiles
/// rented from the pool.
class CalendarInfoRarityGui : public Engine::Component {
public:
    static constexpr float TOP_OFFSET = 70;
    static constexpr float LEFT_OFFSET = 20;
    static constexpr float RIGHT_OFFSET = 30;
    static constexpr float ROW_HEIGHT = 240;
    static constexpr float REWARD_WIDTH = 144;

    static void Describe(Engine::Type<CalendarInfoRarityGui>& type);
    void Construct(Engine::Ref<Tarnwick::Core::GuiPool> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// Tiles in a row of a group `widthForRecord` wide; one at least.
    static int32_t ItemsPerRow(float widthForRecord);
    /// The height of a group of `count` rewards with `itemsPerRow` tiles a row.
    static float Height(size_t count, int32_t itemsPerRow);

    void Initialize(const std::vector<Engine::Ref<MysteriousCalendar::CalendarReward>>& rewards, float widthForRecord);
    void BeforeHide();

private:
    void EmptyGrid();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::LayoutElement> m_LayoutElement;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::GridLayoutGroup> m_Grid;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    std::vector<Engine::Ref<CalendarInfoRewardGui>> m_Tiles;
};

}  // namespace Kelvo
