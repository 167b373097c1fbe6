/*
 * Adds a hint and a grid of heroes to the shared bonus panel. Initialize copies the crate's heroes
 * and the bonus amount into members, because the grid asks for its items by index through GetHero
 * and gives them back through FreeHero. The items are rented from a pool, so the grid is emptied
 * before a refill and when the panel hides.
 */
#include "game/menu/shop/crates/CrateInfoBonusRewardGui.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/crates/CrateData.h"
#include "game/menu/shop/crates/BonusCrateHeroRewardGui.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(CrateInfoBonusRewardGui);

void CrateInfoBonusRewardGui::Describe(Engine::Type<CrateInfoBonusRewardGui>& type) {
    using G = CrateInfoBonusRewardGui;
    type.Name("Kelvo::CrateInfoBonusRewardGui")
        .Base<CrateBonusGui>()
        .Field("m_Hint", &G::m_Hint)
        .Field("m_ScrollContent", &G::m_ScrollContent)
        .Field("m_PooledGrid", &G::m_PooledGrid);
}

int32_t CrateInfoBonusRewardGui::CardsPerRow(float width) {
    // A width of 600 holds 4 cards, as 600 / 142 is 4.2 rounded down. A width of 100 gives 0,
    // which the minimum raises to 1.
    return std::max(1, static_cast<int32_t>(std::floor(width / kCardWidth)));
}

void CrateInfoBonusRewardGui::Initialize(const CrateData& crate) {
    // Without a bonus the content is hidden and the hint, heroes and grid stay untouched.
    if (!InitializeContent(crate)) return;
    const int32_t remaining = Remaining(crate);
    if (m_Hint && m_Localization)
        m_Hint->SetText(m_Localization->LocalizeFormat(
            "ID_OpenXMoreYCratesForBonus",
            {Tarnwick::Core::NumberFormatting::Format(remaining), CrateName(crate, remaining)}));
    m_Heroes = crate.bonusRewardHeroes();
    // The bonus data can be read unchecked here, since InitializeContent returns true only when it
    // exists.
    m_BonusAmount = crate.serverDataForBonus()->bonusAmount;
    FillHeroes();
}

void CrateInfoBonusRewardGui::FillHeroes() {
    if (!m_PooledGrid) return;
    m_PooledGrid->MakeEmpty();
    const int32_t count = static_cast<int32_t>(m_Heroes.size());
    // The row length and the view's width are set before the grid lays out its items.
    FitView(count);
    // The grid's own offset keeps its first row clear of the caption at the list's top.
    m_PooledGrid->Initialize(
        count, [this](int index) { return GetHero(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeHero(item); });
}

void CrateInfoBonusRewardGui::FitView(int32_t count) {
    Engine::RectTransform* viewport = m_ScrollContent ? m_ScrollContent->parentRect() : nullptr;
    // The width is measured on the viewport's parent, because the viewport itself is narrowed
    // below; measuring that would shrink it further on each refill.
    Engine::RectTransform* list = viewport ? viewport->parentRect() : nullptr;
    if (!list) return;
    const float width = list->size().x;
    // An empty list counts as one card, which keeps the row length at 1 or more.
    const int32_t inRow = std::clamp(count, 1, CardsPerRow(width));
    m_PooledGrid->SetMaxGroupedItems(inRow);
    // In a width of 600, two heroes take 284 and leave 158 on each side. Five heroes make rows of
    // 4, which take 568 and leave 16.
    const float inset = std::max(0.f, width - static_cast<float>(inRow) * kCardWidth) / 2;
    viewport->SetOffsetMin({inset, viewport->offsetMin().y});
    viewport->SetOffsetMax({-inset, viewport->offsetMax().y});
}

Engine::Ref<Engine::GameObject> CrateInfoBonusRewardGui::GetHero(int index) {
    // An index out of range, or a missing pool or grid, yields an empty reference instead of an
    // item.
    if (index < 0 || index >= static_cast<int>(m_Heroes.size()) || !m_Pool || !m_PooledGrid) return {};
    auto entry = m_Pool->Rent<BonusCrateHeroRewardGui>(&m_PooledGrid->transform());
    if (!entry) return {};
    entry->Initialize(m_Heroes[static_cast<size_t>(index)], m_BonusAmount);
    return Engine::Ref<Engine::GameObject>(&entry->gameObject());
}

void CrateInfoBonusRewardGui::FreeHero(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<BonusCrateHeroRewardGui>(item);
}

// OnDisable calls this too, so it has to bear being run more than once for the same showing.
void CrateInfoBonusRewardGui::BeforeHide() {
    HideCard();
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
}

}  // namespace Kelvo
