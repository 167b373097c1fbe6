#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class GameReward;
class GrowthFund;
class GrowthFundBaseRow;
class IGrowthFundObjective;

/// One rung of a growth fund's ladder: its objective and the rewards it pays once reached and claimed in order.
class GrowthFundTier : public Engine::Object {
public:
    enum class State {
        NotPurchasedProgress = 0,
        NotPurchasedCompleted = 1,
        PurchasedProgress = 2,
        PurchasedCompleted = 3,
        PurchasedCompletedWaitingPrevious = 4,
        PurchasedClaimed = 5,
    };

    GrowthFundTier(Engine::Ref<GrowthFundBaseRow> row, std::vector<Engine::Ref<GameReward>> rewards,
                   Engine::Ref<IGrowthFundObjective> objective, int32_t index, GrowthFund& fund);

    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }
    /// None for an objective kind the game does not know: such a tier is never reached.
    const Engine::Ref<IGrowthFundObjective>& objective() const { return m_Objective; }
    int32_t index() const { return m_Index; }
    GrowthFund& fund() const { return m_Fund; }
    State currentState() const;
    /// The gold of its hard-currency rewards.
    int32_t totalGold() const;
    bool hasNotification() const;
    bool isReached() const;
    void ClaimLocally();
    void Dispose();

private:
    Engine::Ref<GrowthFundBaseRow> m_Row;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    Engine::Ref<IGrowthFundObjective> m_Objective;
    int32_t m_Index = 0;
    GrowthFund& m_Fund;
};

}  // namespace Kelvo
