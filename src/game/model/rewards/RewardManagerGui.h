#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo {

/// Holds the rewards the reward dialog is about to show, and claims them locally exactly once.
class RewardManagerGui : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<RewardManagerGui>& type) {
        type.Name("Kelvo::RewardManagerGui").Base<Tarnwick::Core::GameManager>();
    }
    using Rewards = std::vector<Engine::Ref<GameReward>>;

    Engine::Event<> RewardsClaiming;

    void SetRewards(Rewards rewardsToClaim, std::string title);
    void SetRewardsAndBonusRewards(Rewards bonusRewardsToClaim, Rewards rewardsToClaim, std::string title);
    /// Claims the rewards, then the bonus rewards, unless this set was claimed already; a reward claimed before it
    /// came here is left as it is.
    void ClaimRewardsLocally();

    const Rewards& rewards() const { return m_Rewards; }
    const std::optional<Rewards>& bonusRewards() const { return m_BonusRewards; }
    const std::string& dialogTitle() const { return m_DialogTitle; }
    bool claimedRewards() const { return m_ClaimedRewards; }

private:
    Rewards m_Rewards;
    std::optional<Rewards> m_BonusRewards;
    std::string m_DialogTitle;
    bool m_ClaimedRewards = false;
};

}  // namespace Kelvo
