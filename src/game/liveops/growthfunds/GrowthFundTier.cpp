/*
 * Derives a tier's state on demand from its objective, the fund's bought flag and the fund's claim
 * index, and stores none of it. The constructor starts the objective, so Dispose has to be called
 * to end its listening. Claiming is passed on to the fund, which keeps the index.
 */
#include "game/liveops/growthfunds/GrowthFundTier.h"

#include "game/liveops/growthfunds/GrowthFund.h"
#include "game/liveops/growthfunds/IGrowthFundObjective.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

GrowthFundTier::GrowthFundTier(Engine::Ref<GrowthFundBaseRow> row, std::vector<Engine::Ref<GameReward>> rewards,
                               Engine::Ref<IGrowthFundObjective> objective, int32_t index, GrowthFund& fund)
    : m_Row(std::move(row)),
      m_Rewards(std::move(rewards)),
      m_Objective(std::move(objective)),
      m_Index(index),
      m_Fund(fund) {
    if (m_Objective) m_Objective->Initialize();
}

bool GrowthFundTier::isReached() const { return m_Objective && m_Objective->completed(); }

GrowthFundTier::State GrowthFundTier::currentState() const {
    const bool reached = isReached();
    if (!m_Fund.isPurchased()) return reached ? State::NotPurchasedCompleted : State::NotPurchasedProgress;
    if (!reached) return State::PurchasedProgress;
    // With the next index at 2 and tiers 0 to 3 reached, 0 and 1 are claimed, 2 can be claimed and
    // 3 waits for 2.
    const int32_t next = m_Fund.unclampedTierIndex();
    if (m_Index == next) return State::PurchasedCompleted;
    return m_Index > next ? State::PurchasedCompletedWaitingPrevious : State::PurchasedClaimed;
}

int32_t GrowthFundTier::totalGold() const {
    int32_t gold = 0;
    for (const auto& reward : m_Rewards)
        if (reward.As<GameRewardHard>()) gold += reward->amount();
    return gold;
}

bool GrowthFundTier::hasNotification() const {
    const State state = currentState();
    if (m_Fund.isPurchased()) return state == State::PurchasedCompleted;
    // tierSeen counts from 1 and m_Index from 0: with 2 tiers seen, index 2 still notifies and
    // index 1 does not.
    return state == State::NotPurchasedCompleted && m_Index + 1 > m_Fund.tierSeen();
}

void GrowthFundTier::ClaimLocally() { m_Fund.ClaimTier(*this); }

void GrowthFundTier::Dispose() {
    if (m_Objective) m_Objective->Dispose();
}

}  // namespace Kelvo
