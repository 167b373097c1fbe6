#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/rewards/RewardDialog.h"

namespace Kelvo {

class GameReward;

/// A dark-zone stage's reward: the stage's rewards as big cards, then its bonus rewards as cards marked as a bonus,
/// entering after the others.
class DarkZoneRewardDialog : public RewardDialog {
public:
    static void Describe(Engine::Type<DarkZoneRewardDialog>& type);
    void Construct(Engine::Ref<RewardManagerGui> rewardManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool = {}) {
        m_Rewards = std::move(rewardManager);
        m_Pool = std::move(guiPool.value);
    }

    void SetRewards() override;
    void FreeRewards() override;
    void FreeItem(const Engine::Ref<Engine::GameObject>& item) override;
    void UpdateItems() override;
    void HideRewards() override;
    void AnimateRewards(float delay, float dur, int& biggestIndex, float& topDuration) override;
    void UpdateRewardsAfterTheyWereClaimed() override;
    /// The card of a grid cell: a reward's, then a bonus reward's; none outside both lists or with an empty pool.
    Engine::Ref<Engine::GameObject> GetRewardItem(int index);

private:
    int32_t rewardCount() const;
    template <class Action>
    void ForEachBonusCard(Action action) const;

    Engine::Ref<RewardManagerGui> m_Rewards;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    std::optional<std::vector<Engine::Ref<GameReward>>> m_BonusRewards;
    int32_t m_BonusRewardCount = 0;
};

}  // namespace Kelvo
