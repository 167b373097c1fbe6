/*
 * Shows a set of rewards as cards: Show hands the cards held so far back to the pool, then rents
 * one per reward under this object.
 */
#include "game/menu/events/rewards/EventRewardCardsGui.h"

#include "framework/core/pools/GuiPool.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

KELVO_REGISTER(EventRewardCardsGui);

void EventRewardCardsGui::Describe(Engine::Type<EventRewardCardsGui>& type) {
    type.Name("Kelvo::EventRewardCardsGui").Base<Engine::Component>();
}

void EventRewardCardsGui::Show(const std::vector<Engine::Ref<GameReward>>& rewards) {
    Clear();
    if (!m_Pool) return;
    for (const auto& reward : rewards) {
        auto card = m_Pool->Rent<RewardCardGui>(&transform());
        // A reward for which the pool gives no card is skipped, so shownCards can be lower than
        // the number of rewards.
        if (!card) continue;
        card->transform().SetLocalScale({1, 1, 1});
        card->Initialize(reward);
        m_Cards.push_back(std::move(card));
    }
}

void EventRewardCardsGui::Clear() {
    if (m_Pool) m_Pool->ReturnItems(m_Cards);
}

}  // namespace Kelvo
