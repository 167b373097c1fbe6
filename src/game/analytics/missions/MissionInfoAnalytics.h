#pragma once
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"
#include "game/start/missionend/GameController.h"

namespace Tarnwick::Core {
class EventAggregator;
class FPSCounter;
class FPSModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignMission;
class DatabaseReward;
class EnergyManager;
class IMission;
class MissionFPSAnalytics;
class MissionManager;
class PerformanceManager;
class PlayerManager;
class SessionAnalytics;
class MissionStartedEvent;
class SettingsManager;
class Wallet;
class ZombieSpawner;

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
        Engine::Ref<SettingsManager> settings;
    };
    /// What the player's side did to the enemies in the mission that ended last.
    struct CombatStatistics {
        float damageDone = 0;
        int32_t zombiesKilled = 0;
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
    void AddMissionKind(const IMission& mission);
    void AddSquadInfo(const IMission& mission, bool addStamina);
    void OnMissionStarted(const MissionStartedEvent& started);
    void OnMissionEnded(const GameController::MissionEndEventData& end);
    void AddDeviceInfo();
    void AddShots(const GameController::MissionEndEventData& end);
    void AddFightInfo(const GameController::MissionEndEventData& end);
    void LogSummary(const GameController::MissionEndEventData& end);
    void ReportMilestone(const CampaignMission& campaign);
    void AddReloadInfo();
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
    std::ostringstream m_ConsoleOutputInfo;
    /// The last reload counters the mission's reload game handed over; kept for the session.
    Engine::Ref<ReloadingMiniGame::ReloadAnalyticsInfo> m_LastMissionReloadInfo;
    /// The running mission's enemies, while it runs, and what they took when it ended.
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    std::optional<CombatStatistics> m_LastCombat;
};

}  // namespace Kelvo
