/*
 * Lays a stage's ordinary and bonus rewards out in one grid, with a single index running over both
 * lists. SetRewards copies the bonus list and lays the cells, GetRewardItem supplies the card for
 * a cell, and FreeItem takes it back. The other overrides let the base handle the ordinary cards
 * and then do the same for the bonus cards through ForEachBonusCard.
 */
#include "game/modes/zones/gui/DarkZoneRewardDialog.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/rewards/BigCardGrid.h"
#include "game/menu/rewards/BigCardReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/zones/gui/BonusBigCardReward.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneRewardDialog);

void DarkZoneRewardDialog::Describe(Engine::Type<DarkZoneRewardDialog>& type) {
    type.Name("Kelvo::DarkZoneRewardDialog").Base<RewardDialog>();
}

int32_t DarkZoneRewardDialog::rewardCount() const { return static_cast<int32_t>(m_Rewards->rewards().size()); }

void DarkZoneRewardDialog::SetRewards() {
    RewardDialog::SetRewards();
    m_BonusRewards = m_Rewards->bonusRewards();
    // The count is 0 when there is no bonus list, so the range checks on it also guard every
    // access to the optional.
    m_BonusRewardCount = m_BonusRewards ? static_cast<int32_t>(m_BonusRewards->size()) : 0;
    if (!m_PooledGrid) return;
    const int count = rewardCount() + m_BonusRewardCount;
    BigCardGrid::Lay(
        *m_PooledGrid, count, kCardsPerRow, [this](int index) { return GetRewardItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

// With 3 rewards and 2 bonus rewards, indexes 0 to 2 give ordinary cards, 3 and 4 give bonus
// rewards 0 and 1, and 5 gives nothing.
Engine::Ref<Engine::GameObject> DarkZoneRewardDialog::GetRewardItem(int index) {
    if (index < 0 || index >= rewardCount() + m_BonusRewardCount || !m_Pool || !m_PooledGrid) return {};
    if (index < rewardCount())
        return BigCardGrid::Rent(*m_Pool, *m_PooledGrid, m_Rewards->rewards()[static_cast<size_t>(index)]);
    auto card = m_Pool->Rent<BonusBigCardReward>(&m_PooledGrid->transform());
    if (!card) return {};
    card->Initialize((*m_BonusRewards)[static_cast<size_t>(index - rewardCount())]);
    return Engine::Ref<Engine::GameObject>(&card->gameObject());
}

// The item's kind is not known here, so it is offered to the base first and then to the pool as a
// bonus card.
void DarkZoneRewardDialog::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    RewardDialog::FreeItem(item);
    if (m_Pool) m_Pool->ReturnItem<BonusBigCardReward>(item);
}

// List and count are cleared together; a count left behind would let GetRewardItem read an empty
// optional.
void DarkZoneRewardDialog::FreeRewards() {
    RewardDialog::FreeRewards();
    m_BonusRewards.reset();
    m_BonusRewardCount = 0;
}

template <class Action>
void DarkZoneRewardDialog::ForEachBonusCard(Action action) const {
    if (!m_PooledGrid) return;
    // Works on the cards now active in the grid, so the action receives the grid index, not the
    // place in the bonus list.
    for (const auto& [index, card] : m_PooledGrid->GetActiveRecords<BonusBigCardReward>()) action(index, *card);
}

void DarkZoneRewardDialog::UpdateItems() {
    RewardDialog::UpdateItems();
    ForEachBonusCard([this](int index, BonusBigCardReward& card) {
        // Turns the grid index back into a place in the bonus list. The check skips a card whose
        // index no longer fits the lists.
        const int bonus = index - rewardCount();
        if (m_BonusRewards && bonus >= 0 && bonus < m_BonusRewardCount)
            card.Initialize((*m_BonusRewards)[static_cast<size_t>(bonus)]);
    });
}

void DarkZoneRewardDialog::HideRewards() {
    RewardDialog::HideRewards();
    ForEachBonusCard([](int, BonusBigCardReward& card) { card.HideEverythingForAnimation(); });
}

void DarkZoneRewardDialog::AnimateRewards(float delay, float dur, int& biggestIndex, float& topDuration) {
    // The ordinary cards enter first, 13 steps apart; the bonus cards follow on the same beat.
    RewardDialog::AnimateRewards(delay, dur, biggestIndex, topDuration);
    // Counting starts after the ordinary cards: with 3 of them, the first bonus card waits 3
    // staggers and the second 4.
    int animated = static_cast<int>(LiveCards().size());
    ForEachBonusCard([&](int, BonusBigCardReward& card) {
        const float start = static_cast<float>(animated * kStaggerFrames) * dur;
        const float length = card.AnimateReward(dur, delay + start);
        // Keeps the longest end time, since an earlier card with a long animation may finish after
        // the last one.
        topDuration = std::max(topDuration, start + length);
        // Each bonus card overwrites the index, so the last one animated is reported; with 3
        // ordinary and 2 bonus cards that is 4.
        biggestIndex = animated++;
    });
}

void DarkZoneRewardDialog::UpdateRewardsAfterTheyWereClaimed() {
    RewardDialog::UpdateRewardsAfterTheyWereClaimed();
    ForEachBonusCard([](int, BonusBigCardReward& card) { card.UpdateRewardAfterItWasClaimed(); });
}

}  // namespace Kelvo
