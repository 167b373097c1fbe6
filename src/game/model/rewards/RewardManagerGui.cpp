#include "game/model/rewards/RewardManagerGui.h"

namespace Kelvo {

KELVO_REGISTER(RewardManagerGui);

void RewardManagerGui::SetRewards(Rewards rewardsToClaim, std::string title) {
    m_BonusRewards.reset();
    m_Rewards = std::move(rewardsToClaim);
    m_DialogTitle = std::move(title);
    m_ClaimedRewards = false;
}

void RewardManagerGui::SetRewardsAndBonusRewards(Rewards bonusRewardsToClaim, Rewards rewardsToClaim,
                                                 std::string title) {
    SetRewards(std::move(rewardsToClaim), std::move(title));
    m_BonusRewards = std::move(bonusRewardsToClaim);
}

void RewardManagerGui::ClaimRewardsLocally() {
    if (m_ClaimedRewards) return;
    // A reward its feature granted when the server paid it is only shown here: granting it again would pay twice.
    for (const Engine::Ref<GameReward>& reward : m_Rewards)
        if (!reward->claimed()) reward->ClaimRewardLocally();
    if (m_BonusRewards)
        for (const Engine::Ref<GameReward>& reward : *m_BonusRewards)
            if (!reward->claimed()) reward->ClaimRewardLocally();
    m_ClaimedRewards = true;
    RewardsClaiming.Raise();
}

}  // namespace Kelvo
