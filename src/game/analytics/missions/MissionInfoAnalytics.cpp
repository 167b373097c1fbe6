#include "game/analytics/missions/MissionInfoAnalytics.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/data/IdRandom.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/performance/FPSCounter.h"
#include "framework/core/performance/FPSModule.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/RewardsAnalyticsData.h"
#include "game/analytics/client/MissionFPSAnalytics.h"
#include "game/analytics/session/SessionAnalytics.h"
#include "game/analytics/session/SessionClock.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/arena/ArenaMission.h"
#include "game/modes/arena/HolidayArenaMission.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/titans/TitanMission.h"
#include "game/modes/tutorial/TutorialMission.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/modes/zones/dark-zone/DarkZoneRequests.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/missionend/GameController.h"
#include "game/start/quality/PerformanceManager.h"
#include "game/start/server/missions/EndGameActions.h"

namespace Kelvo {

namespace {

constexpr size_t kMissionStructureLimit = 80;
constexpr size_t kSquadNameLength = 3;

const char* DifficultyName(const CampaignMissionBase& mission) {
    return mission.activeDifficulty() == MissionManagerData::Difficulty::Hard ? "Hard" : "Normal";
}

std::string TypeNameOf(const IMission& mission) {
    std::string name = Engine::Types::Of(typeid(mission)).fullName;
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

/// The campaign mission's structure; its type name takes what is left of 80 characters.
std::string CampaignStructure(const CampaignMission& mission) {
    std::vector<std::pair<std::string, Engine::Json>> members = {{"difficulty", Engine::Json(DifficultyName(mission))},
                                                                 {"world", Engine::Json(mission.worldNumber())},
                                                                 {"district", Engine::Json(mission.districtNumber())},
                                                                 {"mission", Engine::Json(mission.missionNumber())}};
    const size_t length = AnalyticsEventFormating::GetStructureFormat(members).size();
    const std::string type = TypeNameOf(mission);
    members.emplace_back("mission_type", length >= kMissionStructureLimit
                                             ? std::string()
                                             : type.substr(0, kMissionStructureLimit - length));
    return AnalyticsEventFormating::GetStructureFormat(members);
}

std::string DailyOpStructure(const DailyOpMission& mission) {
    return AnalyticsEventFormating::GetStructureFormat(
        {{"element", Engine::Json(Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(mission.element())))},
         {"level", Engine::Json(mission.dailyOpNumber())},
         {"type", Engine::Json(TypeNameOf(mission))}});
}

std::string DarkZoneStructure(const DarkZoneMission& mission) {
    return AnalyticsEventFormating::GetStructureFormat(
        {{"id", Engine::Json(mission.missionNumber())}, {"stage", Engine::Json(mission.stageNumber())}});
}

}  // namespace

MissionInfoAnalytics::MissionInfoAnalytics(AnalyticsManager& analyticsManager, Engine::Ref<SessionAnalytics> session,
                                           Tarnwick::Core::EventAggregator& events, Collaborators collaborators)
    : AnalyticsBase(analyticsManager),
      m_Session(std::move(session)),
      m_Events(events),
      m_Collaborators(std::move(collaborators)) {
    if (m_Collaborators.fpsModule) m_FPSCounter = m_Collaborators.fpsModule->GetCounter<Tarnwick::Core::FPSCounter>();
    m_MissionFpsAnalytics = Engine::New<MissionFPSAnalytics>(analyticsManager, m_FPSCounter);
    Listen<GameController::MissionEndEventData>(events, [this](const GameController::MissionEndEventData& end) {
        if (end.mission)
            OnMissionEnded(*end.mission, end.duration, end.win,
                           end.abilityUsedLeader + end.abilityUsedWingmen1 + end.abilityUsedWingmen2,
                           end.autoplayDuration);
    });
    Listen<MissionStartedEvent>(events,
                                [this](const MissionStartedEvent& started) { OnMissionStarted(started.mission); });
    Listen<EndGameAction>(events, [this](const EndGameAction& action) {
        if (!action.isSuccess() || !action.serverResult()) return;
        GameFinishedReport(action.serverResult()->rewards, "mission_end");
        OnCampaignFinished(action.gameWon);
    });
    Listen<EndDailyOpGameAction>(events, [this](const EndDailyOpGameAction& action) {
        if (action.isSuccess() && action.serverResult())
            GameFinishedReport(action.serverResult()->rewards, "daily_ops_end");
    });
    Listen<EndDarkZoneGameAction>(events, [this](const EndDarkZoneGameAction& action) {
        if (action.isSuccess() && action.serverResult())
            GameFinishedReport(action.serverResult()->rewards, "dark_zone_mission_end");
    });
}

template <class T, class Handler>
void MissionInfoAnalytics::Listen(Tarnwick::Core::EventAggregator& events, Handler handler) {
    disposables().Add(events.Subscribe<T>(this, [handler](const Engine::Ref<T>& event) {
        // A handler of the shared bus never throws: a failure here must not silence another feature's handler.
        try {
            handler(*event);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, "MissionInfoAnalytics");
        }
    }));
}

std::string MissionInfoAnalytics::MilestoneOf(int32_t world, int32_t district, int32_t mission, bool hard) {
    if (world != 1 || district != 1) return {};
    if (mission == 1) return hard ? "Finish_mission_1_hard" : "Finish_mission_1";
    if (mission == 3 && !hard) return "Finish_mission_3";
    return {};
}

std::string MissionInfoAnalytics::GameModeOf(const IMission& mission) {
    std::string mode = TypeNameOf(mission);
    if (const auto* campaign = dynamic_cast<const CampaignMission*>(&mission))
        mode += std::string("_") + DifficultyName(*campaign);
    return mode;
}

std::string MissionInfoAnalytics::QualityName() const {
    const auto& performance = m_Collaborators.performance;
    return performance ? Engine::TypeOf<Quality>().EnumName(static_cast<int64_t>(performance->quality()))
                       : std::string();
}

Engine::Ref<IMission> MissionInfoAnalytics::SelectedMission() const {
    return m_Collaborators.missions ? m_Collaborators.missions->selectedMission() : nullptr;
}

void MissionInfoAnalytics::UpdateParameters(bool missionStart) {
    m_Parameters.Clear();
    m_Parameters.Set("event_timestamp", Engine::Calendar::gameSeconds());
    m_Parameters.Set("session_id", SessionAnalytics::IdOf(m_Session));
    m_Parameters.Set("player_id", manager.playerId());
    m_Parameters.Set("battle_id", m_RunId);
    m_Parameters.Set("quality", QualityName());
    m_Parameters.Set("os", Engine::Device::facts().system);
    if (missionStart) {
        const auto wallet = m_Collaborators.wallet ? m_Collaborators.wallet->data() : nullptr;
        m_Parameters.Set("soft_currency_balance", wallet ? wallet->softCurrency() : 0);
        m_Parameters.Set("hard_currency_balance", wallet ? wallet->hardCurrency() : 0);
        m_Parameters.Set("days_since_install", m_Session ? m_Session->GetDaysSinceInstall() : 0);
        m_Parameters.Set("days_since_install_local", m_Session ? m_Session->GetDaysSinceInstallLocal() : 0);
    }
    m_LastMissionId.clear();
    const auto mission = SelectedMission();
    if (!mission) return;
    const auto energy = [this] {
        const auto& manager = m_Collaborators.energy;
        return manager && manager->data() ? manager->data()->energyNumber() : 0;
    };
    if (const auto campaign = mission.As<CampaignMission>()) {
        m_LastMissionId = CampaignStructure(*campaign);
        m_Parameters.Set("mission_id", m_LastMissionId);
        m_Parameters.Set("energy_left", energy());
    } else if (const auto dailyOp = mission.As<DailyOpMission>()) {
        m_LastMissionId = DailyOpStructure(*dailyOp);
        m_Parameters.Set("mission_id", m_LastMissionId);
        m_Parameters.Set("energy_left", energy());
    } else if (const auto darkZone = mission.As<DarkZoneMission>()) {
        m_LastMissionId = DarkZoneStructure(*darkZone);
        m_Parameters.Set("mission_id", m_LastMissionId);
    }
    m_Parameters.Set("mission_id1", AnalyticsEventFormating::GetStructureFormat(
                                        {{"scene", Engine::Json(mission->levelName())},
                                         {"scene_light", Engine::Json(mission->scenarioName())},
                                         {"scene_level", Engine::Json(mission->levelMissionNumber())}}));
    AddSquadInfo(*mission);
}

void MissionInfoAnalytics::AddSquadInfo(const IMission& mission) {
    if (!mission.leader()) return;
    Engine::Json squad = Engine::Json::Array();
    int64_t teamPower = 0;
    for (const auto& hero : {mission.leader(), mission.wingMan1(), mission.wingMan2()}) {
        if (!hero) continue;
        Engine::Json entry = Engine::Json::Object();
        entry["name"] = hero->heroId().substr(0, kSquadNameLength);
        entry["power"] = hero->totalPower();
        teamPower += hero->totalPower();
        squad.Add(std::move(entry));
    }
    m_Parameters.Set("squad", squad.Dump());
    m_Parameters.Set("team_power", static_cast<int32_t>(teamPower));
}

std::string MissionInfoAnalytics::StartEventOf(const IMission& mission) {
    // The holiday arena first: each kind has its own start, none goes out under another's name.
    if (dynamic_cast<const HolidayArena::HolidayArenaMission*>(&mission)) return "holiday_arena_mission_start";
    if (dynamic_cast<const ArenaMission*>(&mission)) return "arena_mission_start";
    if (dynamic_cast<const TitanMission*>(&mission)) return "titan_mission_start";
    if (dynamic_cast<const DailyOpMission*>(&mission)) return "daily_ops_start";
    if (dynamic_cast<const CampaignMission*>(&mission)) return "mission_start";
    if (dynamic_cast<const DarkZoneMission*>(&mission)) return "dark_zone_mission_start";
    if (dynamic_cast<const PlayerVsPlayerMission*>(&mission)) return "versus_mission_start";
    if (dynamic_cast<const TutorialMission*>(&mission)) return "tutorial_mission_start";
    return "mission_start";
}

void MissionInfoAnalytics::OnMissionStarted(const Engine::Ref<IMission>& started) {
    const auto mission = SelectedMission() ? SelectedMission() : started;
    m_EventName = StartEventOf(*mission);
    m_RunId = SessionClock::MakeSessionId(Engine::Calendar::gameMilliseconds(), Engine::IdRandom::Below(1'000'000));
    UpdateParameters(true);
    ReportEvent();
}

void MissionInfoAnalytics::OnMissionEnded(const IMission& mission, float duration, bool win, int32_t abilitiesUsed,
                                          float autoplayDuration) {
    UpdateParameters(false);
    m_Parameters.Set("abilities_used", abilitiesUsed);
    m_Parameters.Set("autoplay_on_time", autoplayDuration);
    m_Parameters.Set("finished", win);
    m_Parameters.Set("mission_length", duration);
    m_Parameters.Set("device", Engine::Device::facts().model);
    m_Parameters.Set("fps", AnalyticsEventFormating::GetStructureFormat(
                                {{"min", Engine::Json(m_FPSCounter ? m_FPSCounter->minimumFPS() : 0)},
                                 {"average", Engine::Json(m_FPSCounter ? m_FPSCounter->averageFPS() : 0)},
                                 {"max", Engine::Json(m_FPSCounter ? m_FPSCounter->maximumFPS() : 0)}}));
    AnalyticParameters mode;
    mode.Set("player_level", AnalyticsPlayerLevel(m_Collaborators.playerManager));
    mode.Set("game_mode", GameModeOf(mission));
    manager.ReportCustomEvent("gameplay_use", mode, AnalyticSites::Vantor);
    if (const auto* campaign = dynamic_cast<const CampaignMission*>(&mission)) {
        const auto challenges = campaign->missionChallenges();
        if (challenges.size() >= 3) {
            const auto done = [&challenges](size_t index) {
                return Engine::Json(challenges[index] && challenges[index]->completed() ? "True" : "False");
            };
            m_Parameters.Set("challenges", AnalyticsEventFormating::GetStructureFormat(
                                               {{"ch1", done(0)}, {"ch2", done(1)}, {"ch3", done(2)}}));
        }
        ReportMilestone(mission);
    }
}

void MissionInfoAnalytics::ReportMilestone(const IMission& mission) {
    const auto& campaign = dynamic_cast<const CampaignMission&>(mission);
    const std::string milestone =
        MilestoneOf(campaign.worldNumber(), campaign.districtNumber(), campaign.missionNumber(),
                    campaign.activeDifficulty() == MissionManagerData::Difficulty::Hard);
    auto& preferences = Engine::Preferences::Shared();
    if (milestone.empty() || preferences.GetInt(milestone) == 1) return;
    manager.ReportCustomEvent(milestone, AnalyticParameters(), AnalyticSites::Firebase);
    preferences.SetInt(milestone, 1);
    preferences.Save();
}

void MissionInfoAnalytics::GameFinishedReport(const std::vector<Engine::Ref<DatabaseReward>>& rewards,
                                              const std::string& source) {
    m_EventName = source;
    // The combat totals have no source in the game yet.
    m_Parameters.Set("damage_done", 0.0f);
    m_Parameters.Set("zombies_killed", 0);
    const AnalyticPairs formatted = AnalyticsEventFormating::GetRewardsFormattedData(rewards);
    if (source != "mission_end") FillParametersWithRewards(formatted);
    ReportEvent();
    m_Events.Publish(Engine::New<RewardsEventAnalytics::RewardsAnalyticsData>(source, formatted));
}

void MissionInfoAnalytics::OnCampaignFinished(bool won) {
    m_MissionFpsAnalytics->MissionEnd(manager.playerId(), SessionAnalytics::IdOf(m_Session), m_RunId, QualityName(),
                                      m_LastMissionId);
    const auto campaign = SelectedMission().As<CampaignMission>();
    if (!campaign) return;
    AnalyticParameters end;
    end.Set("world", campaign->worldNumber());
    end.Set("mission_id", campaign->displayNumber());
    end.Set("finished", won);
    manager.ReportCustomEvent("normal_mission_end", end, AnalyticSites::Vantor);
}

}  // namespace Kelvo
