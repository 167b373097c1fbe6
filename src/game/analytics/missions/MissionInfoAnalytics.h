#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"

namespace Tarnwick::Core {
class EventAggregator;
class FPSCounter;
class FPSModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DatabaseReward;
class EnergyManager;
class IMission;
class MissionFPSAnalytics;
class MissionManager;
class PerformanceManager;
class PlayerManager;
class SessionAnalytics;
class Wallet;

/// The player's missions: a start when the map is ready, and for the campaign, daily ops and the dark zone an end
/// once the server took it. The end is prepared when the mission ends on the device (which also reports the game
/// mode to the engine maker's service and the first campaign milestones) and sent with the server's rewards.
class MissionInfoAnalytics : public AnalyticsBase {
public:
    struct Collaborators {
        Engine::Ref<Wallet> wallet;
        Engine::Ref<EnergyManager> energy;
        Engine::Ref<MissionManager> missions;
        Engine::Ref<PlayerManager> playerManager;
        Engine::Ref<Tarnwick::Core::FPSModule> fpsModule;
        Engine::Ref<PerformanceManager> performance;
    };
    MissionInfoAnalytics(AnalyticsManager& analyticsManager, Engine::Ref<SessionAnalytics> session,
                         Tarnwick::Core::EventAggregator& events, Collaborators collaborators);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

    /// The once-a-device milestone a campaign mission's end gives: Finish_mission_1, Finish_mission_3 or
    /// Finish_mission_1_hard; empty for the others.
    static std::string MilestoneOf(int32_t world, int32_t district, int32_t mission, bool hard);
    /// The mission's class as analytics name it: Kelvo.DailyOpMission, with "_Normal" or "_Hard" for the campaign.
    static std::string GameModeOf(const IMission& mission);
    /// The start event of a mission's kind.
    static std::string StartEventOf(const IMission& mission);

private:
    template <class T, class Handler>
    void Listen(Tarnwick::Core::EventAggregator& events, Handler handler);
    void UpdateParameters(bool missionStart);
    void AddSquadInfo(const IMission& mission);
    void OnMissionStarted(const Engine::Ref<IMission>& mission);
    void OnMissionEnded(const IMission& mission, float duration, bool win, int32_t abilitiesUsed,
                        float autoplayDuration);
    void ReportMilestone(const IMission& mission);
    void GameFinishedReport(const std::vector<Engine::Ref<DatabaseReward>>& rewards, const std::string& source);
    void OnCampaignFinished(bool won);
    std::string QualityName() const;
    Engine::Ref<IMission> SelectedMission() const;

    Engine::Ref<SessionAnalytics> m_Session;
    Tarnwick::Core::EventAggregator& m_Events;
    Collaborators m_Collaborators;
    Engine::Ref<Tarnwick::Core::FPSCounter> m_FPSCounter;
    Engine::Ref<MissionFPSAnalytics> m_MissionFpsAnalytics;
    std::string m_RunId;
    std::string m_LastMissionId;
};

}  // namespace Kelvo
