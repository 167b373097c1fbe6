/*
 * Feeds a pooled grid with reward cards on demand: Bind stores the grid and pool, Fill hands the
 * grid a count and two callbacks, and through these the grid rents a card for an index or returns
 * one. Bind has to come first, since Fill without a grid only stores the rewards.
 */
#include "game/menu/tasks/RewardStrip.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

void RewardStrip::Bind(Engine::Ref<Tarnwick::Core::GUIPooledGrid> grid, Engine::Ref<Tarnwick::Core::GuiPool> pool,
                       float cardScale) {
    m_Grid = std::move(grid);
    m_Pool = std::move(pool);
    m_CardScale = cardScale;
}

void RewardStrip::Fill(std::vector<Engine::Ref<GameReward>> rewards) {
    // Emptied before m_Rewards changes, so the cards of the old list are handed back before the
    // new list takes over their indices.
    Empty();
    m_Rewards = std::move(rewards);
    if (!m_Grid) return;
    m_Grid->Initialize(
        static_cast<int>(m_Rewards.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

void RewardStrip::Empty() {
    if (m_Grid) m_Grid->MakeEmpty();
}

Engine::Ref<Engine::GameObject> RewardStrip::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_Rewards.size()) || !m_Pool || !m_Grid) return {};
    // An empty pool leaves the card out rather than failing the strip.
    const auto card = m_Pool->Rent<RewardCardGui>(&m_Grid->transform());
    if (!card) return {};
    // Set on each rent, because a pooled card may still carry another scale from its last use.
    card->transform().SetLocalScale({m_CardScale, m_CardScale, 1});
    card->Initialize(m_Rewards[static_cast<size_t>(index)]);
    return Engine::Ref<Engine::GameObject>(&card->gameObject());
}

void RewardStrip::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<RewardCardGui>(item);
}

}  // namespace Kelvo
