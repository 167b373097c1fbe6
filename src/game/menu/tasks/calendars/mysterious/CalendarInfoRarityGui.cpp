/*
 * Builds one rarity's group: a title in the rarity's name and colour, and a grid of pooled reward
 * tiles. Initialize clears what the group held, writes the title, fixes the row length and height
 * from the width given, and starts FillNextFrame. One frame later that task hands the grid two
 * callbacks, GetItem to rent a tile for an index and FreeItem to return it. The flag m_IsAlive
 * links the two halves, since BeforeHide clears it and a pending fill then ends without touching
 * the grid.
 */
#include "game/menu/tasks/calendars/mysterious/CalendarInfoRarityGui.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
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

// Takes the side offsets off the width and counts whole tiles: 800 leaves 750, which holds 5 tiles
// of 144. A width of 0 gives -1 before the clamp, so the result can still divide in Height.
int32_t CalendarInfoRarityGui::ItemsPerRow(float widthForRecord) {
    // A host narrower than one tile still shows its rewards, one a row.
    const float perRow = std::floor((widthForRecord - LEFT_OFFSET - RIGHT_OFFSET) / REWARD_WIDTH);
    return std::max(1, static_cast<int32_t>(perRow));
}

float CalendarInfoRarityGui::Height(size_t count, int32_t itemsPerRow) {
    // Rounds up, so a part-filled last row gets its full height: 11 rewards at 5 a row make 3
    // rows, and 3 * 240 + 70 = 790.
    const auto rows = (count + static_cast<size_t>(itemsPerRow) - 1) / static_cast<size_t>(itemsPerRow);
    return static_cast<float>(rows) * ROW_HEIGHT + TOP_OFFSET;
}

void CalendarInfoRarityGui::Initialize(const std::vector<Engine::Ref<MysteriousCalendar::CalendarReward>>& rewards,
                                       float widthForRecord, Engine::Ref<Engine::ScrollRect> scrollView) {
    BeforeHide();
    if (rewards.empty()) return;
    // The first reward speaks for the whole list, so the caller must pass rewards of a single
    // rarity.
    const auto preset = CalendarRarityGui::GetDefinition(rewards.front()->rarity);
    if (m_Title) {
        m_Title->SetText(m_Localization ? m_Localization->Localize(preset->localizationId) : preset->localizationId);
        m_Title->SetColor(preset->color);
    }
    // Kept as a member because the grid asks for tiles by index after this call has returned.
    m_Rewards = rewards;
    const int32_t perRow = ItemsPerRow(widthForRecord);
    if (m_Grid) {
        m_Grid->SetScrollView(std::move(scrollView));
        m_Grid->SetMaxGroupedItems(perRow);
    }
    FillNextFrame().Forget();
    // Setting the flag after the task has started is in time, as the task reads it only after its
    // wait for the next frame.
    m_IsAlive = true;
    const float height = Height(rewards.size(), perRow);
    if (m_LayoutElement) m_LayoutElement->SetPreferredSize(1, height);
    if (m_RectTransform) m_RectTransform->SetSizeDelta({m_RectTransform->sizeDelta().x, height});
}

Engine::Task<> CalendarInfoRarityGui::FillNextFrame() {
    co_await Engine::Wait::NextFrame();
    if (!m_IsAlive || !m_Grid) co_return;
    m_Grid->Initialize(
        static_cast<int>(m_Rewards.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

Engine::Ref<Engine::GameObject> CalendarInfoRarityGui::GetItem(int index) {
    // An index outside the rewards gives the grid an empty reference instead of a tile.
    if (index < 0 || static_cast<size_t>(index) >= m_Rewards.size() || !m_Pool || !m_Grid) return {};
    const auto tile = m_Pool->Rent<CalendarInfoRewardGui>(&m_Grid->transform());
    if (!tile) return {};
    tile->Initialize(m_Rewards[static_cast<size_t>(index)]->gameReward);
    return Engine::Ref<Engine::GameObject>(&tile->gameObject());
}

void CalendarInfoRarityGui::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<CalendarInfoRewardGui>(item);
}

void CalendarInfoRarityGui::BeforeHide() {
    m_IsAlive = false;
    if (m_Grid) m_Grid->MakeEmpty();
}

}  // namespace Kelvo
