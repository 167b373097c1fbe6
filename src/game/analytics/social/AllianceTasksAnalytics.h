#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"

namespace Kelvo {

class GameReward;
class Objective;
class PlayerManager;
namespace Alliances {
class AllianceManager;
class ClaimAllianceTaskCommand;
class ClaimAllianceTasksTierCommand;
class UpdateAllianceTaskCommand;
}  // namespace Alliances

/// The alliance tasks: a task completed, a task's reward claimed and a tier's reward claimed, as each is buffered.
class AllianceTasksAnalytics : public AnalyticsBase {
public:
    AllianceTasksAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                           Engine::Ref<PlayerManager> playerManager,
                           Engine::Ref<Alliances::AllianceManager> allianceManager);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

    std::string playerId() const;
    /// The name of the player's alliance, "null" outside one.
    std::string allianceName() const;
    /// The objective's first target, and "+" and its second where it has one.
    static std::string GetTaskTarget(const Objective& objective);

private:
    void OnAllianceTaskCompleted(const Alliances::UpdateAllianceTaskCommand& command);
    void OnAllianceRewardClaimed(const Alliances::ClaimAllianceTaskCommand& command);
    void OnAllianceRewardClaimedGeneralReport(const Alliances::ClaimAllianceTaskCommand& command);
    void OnAllianceTaskTierClaimed(const Alliances::ClaimAllianceTasksTierCommand& command);
    void OnAllianceTaskTierClaimedGeneralReport(const Alliances::ClaimAllianceTasksTierCommand& command);
    void StartTask(const char* event, const Objective& objective);
    /// The first twenty rewards as the formatter names them.
    void AddRewards(const std::vector<Engine::Ref<GameReward>>& rewards);

    Tarnwick::Core::EventAggregator& m_EventAggregator;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Alliances::AllianceManager> m_AllianceManager;
};

}  // namespace Kelvo
