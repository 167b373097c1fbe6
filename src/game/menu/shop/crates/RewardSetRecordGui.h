#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class LayoutElement;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CrateItemsRow;
class RewardCardWithPossibilityGui;

/// One group of a crate's possible rewards: what the player can get now, or what a higher player level adds, under
/// its heading, as cards in rows. Only the first group shows its chances.
class RewardSetRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<RewardSetRecordGui>& type) {
        type.Name("Kelvo::RewardSetRecordGui")
            .Base<Engine::Component>()
            .Field("m_Title", &RewardSetRecordGui::m_Title)
            .Field("m_Grid", &RewardSetRecordGui::m_Grid)
            .Field("m_LayoutElement", &RewardSetRecordGui::m_LayoutElement);
    }
    static constexpr float REWARD_WIDTH = 190;
    static constexpr float ROW_HEIGHT = 240;
    static constexpr float TOP_OFFSET = 100;
    static constexpr float SIDE_OFFSETS = 50;

    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Pool = std::move(pool.value);
        m_Localization = std::move(localization.value);
    }

    void Initialize(const CrateItemsRow& data, float width, bool showProbabilities, bool showChances);
    void UpdateChances(bool showChances);
    void BeforeHide();
    /// Rows of cards a group needs; a width that holds no card still holds one a row.
    static int32_t Rows(size_t rewards, float width);

private:
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::RectTransform> m_Grid;
    Engine::Ref<Engine::LayoutElement> m_LayoutElement;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    std::vector<Engine::Ref<RewardCardWithPossibilityGui>> m_Cards;
};

}  // namespace Kelvo
