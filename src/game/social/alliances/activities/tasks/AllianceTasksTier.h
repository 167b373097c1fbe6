#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {
class GameReward;
class GameRewardParsing;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceTasksData;
class AllianceTasksTierDefinition;
class PlayerAllianceTasksDataRaw;

enum class TaskTierState : int32_t { Progress = 0, LowContribution = 1, Claim = 2, Done = 3 };

/// One reward tier of the alliance tasks' cycle: claimable by a member once the alliance's total reaches its
/// points, and only while the member's own points reach its threshold. The top tier is number 1.
class AllianceTasksTier : public Engine::Object {
public:
    static void Describe(Engine::Type<AllianceTasksTier>& type) { type.Name("Kelvo::Alliances::AllianceTasksTier"); }
    void Construct(Engine::Ref<GameRewardParsing> rewardParsing,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations);
    /// Binds the tier to its definition and the player's record, whose tier list gets an entry for it when it has
    /// none, and takes its rewards from the reward set the definition names.
    void Init(int32_t index, int32_t tierNumber, Engine::Ref<AllianceTasksTierDefinition> definition,
              Engine::Ref<PlayerAllianceTasksDataRaw> playerRecord, Engine::Weak<AllianceTasksData> data);

    int32_t index() const { return m_Index; }
    int32_t tierNumber() const { return m_TierNumber; }
    int32_t requiredPoints() const;
    int32_t playerContributionThreshold() const;
    int32_t actualAlliancePoints() const;
    float pointsProgress() const;
    int32_t missingPoints() const;
    bool hasPlayerClaimedIt() const;
    bool isLowContribution() const;
    bool canBeClaimed() const;
    TaskTierState currentState() const;
    std::string textureId() const { return "Tasks/kelvo-menu-alliance-tasks-brute"; }
    const std::vector<Engine::Ref<GameReward>>& rewards() const { return m_Rewards; }

private:
    void TakeRewards();
    int32_t playerPoints() const;

    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    int32_t m_Index = 0;
    int32_t m_TierNumber = 0;
    Engine::Ref<AllianceTasksTierDefinition> m_Definition;
    Engine::Ref<PlayerAllianceTasksDataRaw> m_PlayerRecord;
    Engine::Weak<AllianceTasksData> m_Data;
    std::vector<Engine::Ref<GameReward>> m_Rewards;
};

}  // namespace Kelvo::Alliances
