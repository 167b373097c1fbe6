#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Engine {
class GameObject;
class LayoutElement;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
class GUIPooledGrid;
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

    /// Shows one rarity's rewards; only the tiles in the host's view exist, so the grid follows the host's scroll
    /// view. The tiles come a frame later, once the host has laid the group out.
    void Initialize(const std::vector<Engine::Ref<MysteriousCalendar::CalendarReward>>& rewards, float widthForRecord,
                    Engine::Ref<Engine::ScrollRect> scrollView);
    void BeforeHide();

private:
    Engine::Task<> FillNextFrame();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::LayoutElement> m_LayoutElement;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_Grid;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    std::vector<Engine::Ref<MysteriousCalendar::CalendarReward>> m_Rewards;
    /// In use and still to fill its grid; a group given back before its fill leaves its grid empty.
    bool m_IsAlive = false;
};

}  // namespace Kelvo
