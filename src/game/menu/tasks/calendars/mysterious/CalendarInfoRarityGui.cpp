#include "game/menu/tasks/calendars/mysterious/CalendarInfoRarityGui.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/tasks/calendars/mysterious/CalendarInfoRewardGui.h"
#include "game/model/calendars/CalendarRarityGui.h"
#include "game/model/calendars/mysterious/CalendarReward.h"

namespace Kelvo {

KELVO_REGISTER(CalendarInfoRarityGui);

void CalendarInfoRarityGui::Describe(Engine::Type<CalendarInfoRarityGui>& type) {
    using G = CalendarInfoRarityGui;
    type.Name("Kelvo::CalendarInfoRarityGui")
        .Base<Engine::Component>()
        .Field("m_RectTransform", &G::m_RectTransform)
        .Field("m_LayoutElement", &G::m_LayoutElement)
        .Field("m_Title", &G::m_Title)
        .Field("m_Grid", &G::m_Grid);
}

void CalendarInfoRarityGui::Construct(Engine::Ref<Tarnwick::Core::GuiPool> pool,
                                      Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Pool = std::move(pool);
    m_Localization = std::move(localization.value);
}

int32_t CalendarInfoRarityGui::ItemsPerRow(float widthForRecord) {
    // A host narrower than one tile still shows its rewards, one a row.
    const float perRow = std::floor((widthForRecord - LEFT_OFFSET - RIGHT_OFFSET) / REWARD_WIDTH);
    return std::max(1, static_cast<int32_t>(perRow));
}

float CalendarInfoRarityGui::Height(size_t count, int32_t itemsPerRow) {
    const auto rows = (count + static_cast<size_t>(itemsPerRow) - 1) / static_cast<size_t>(itemsPerRow);
    return static_cast<float>(rows) * ROW_HEIGHT + TOP_OFFSET;
}

void CalendarInfoRarityGui::Initialize(const std::vector<Engine::Ref<MysteriousCalendar::CalendarReward>>& rewards,
                                       float widthForRecord) {
    EmptyGrid();
    if (rewards.empty()) return;
    const auto preset = CalendarRarityGui::GetDefinition(rewards.front()->rarity);
    if (m_Title) {
        m_Title->SetText(m_Localization ? m_Localization->Localize(preset->localizationId) : preset->localizationId);
        m_Title->SetColor(preset->color);
    }
    const int32_t perRow = ItemsPerRow(widthForRecord);
    if (m_Grid) {
        m_Grid->SetConstraint(Engine::GridConstraint::FixedColumnCount, perRow);
        for (const auto& reward : rewards) {
            auto tile = m_Pool->Rent<CalendarInfoRewardGui>(&m_Grid->transform());
            if (!tile) continue;
            tile->Initialize(reward->gameReward);
            m_Tiles.push_back(tile);
        }
    }
    const float height = Height(rewards.size(), perRow);
    if (m_LayoutElement) m_LayoutElement->SetPreferredSize(1, height);
    if (m_RectTransform) m_RectTransform->SetSizeDelta({m_RectTransform->sizeDelta().x, height});
}

void CalendarInfoRarityGui::EmptyGrid() {
    for (const auto& tile : m_Tiles) {
        tile->BeforeHide();
        m_Pool->Return(tile.As<Engine::Component>());
    }
    m_Tiles.clear();
}

void CalendarInfoRarityGui::BeforeHide() { EmptyGrid(); }

}  // namespace Kelvo
