/*
 * Follows a mission from start to server result and reports both ends. The start event makes a run
 * id, fills the shared parameter set and sends it. The mission's end refills that set with fight,
 * device and weapon data but does not send it: the later successful end action adds damage, reload
 * data and rewards and then reports. These steps share m_Parameters, m_RunId, m_LastMissionId and
 * m_LastCombat, so the order start, end, server result matters. The summary line for the log is
 * built on the way, in a stream of its own.
 */
#include "game/analytics/missions/MissionInfoAnalytics.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/data/IdRandom.h"
#include "engine/input/Screen.h"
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
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/arena/ArenaMission.h"
#include "game/modes/arena/HolidayArenaMission.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/missions/IAdBuffableMission.h"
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
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

namespace {

// Hero ids are cut to this many characters in the squad and stamina structures.
constexpr size_t kSquadNameLength = 3;
/// Volumes at or below this count as off.
constexpr float kAudibleVolume = 0.05f;

// Every difficulty other than Hard is reported as "Normal".
const char* DifficultyName(const CampaignMissionBase& mission) {
    return mission.activeDifficulty() == MissionManagerData::Difficulty::Hard ? "Hard" : "Normal";
}

// Wraps a string as a JSON value, the form the structure formatter takes its fields in.
Engine::Json Text(const std::string& text) { return Engine::Json(text); }

}  // namespace

// Sets up the frame counter and its report before the subscriptions. Each collaborator may be
// null; the methods check for that and fall back to 0, an empty text or no parameter.
MissionInfoAnalytics::MissionInfoAnalytics(AnalyticsManager& analyticsManager, Engine::Ref<SessionAnalytics> session,
                                           Tarnwick::Core::EventAggregator& events, Collaborators collaborators)
    : AnalyticsBase(analyticsManager),
      m_Session(std::move(session)),
      m_Events(events),
      m_Collaborators(std::move(collaborators)) {
    if (m_Collaborators.fpsModule) m_FPSCounter = m_Collaborators.fpsModule->GetCounter<Tarnwick::Core::FPSCounter>();
    // Needs the counter from the line above, which stays null when there is no frame rate module.
    m_MissionFpsAnalytics = Engine::New<MissionFPSAnalytics>(analyticsManager, m_FPSCounter);
    Listen<GameController::MissionEndEventData>(events, [this](const GameController::MissionEndEventData& end) {
        // The handler dereferences the mission without a further check, so an end without one is
        // dropped here.
        if (end.mission) OnMissionEnded(end);
    });
    Listen<MissionStartedEvent>(events, [this](const MissionStartedEvent& started) { OnMissionStarted(started); });
    Listen<EndGameAction>(events, [this](const EndGameAction& action) {
        // Without success and a server result there are no rewards to read, so neither report is
        // made.
        if (!action.isSuccess() || !action.serverResult()) return;
        GameFinishedReport(action.serverResult()->rewards, "mission_end");
        // Comes after the main report and sends the frame rate data and the short campaign event,
        // which do not touch m_Parameters.
        OnCampaignFinished(action.gameWon);
    });
    // The daily operation and the dark zone use the same report as the campaign under other event
    // names, and have no second step.
    Listen<EndDailyOpGameAction>(events, [this](const EndDailyOpGameAction& action) {
        if (action.isSuccess() && action.serverResult())
            GameFinishedReport(action.serverResult()->rewards, "daily_ops_end");
    });
    Listen<EndDarkZoneGameAction>(events, [this](const EndDarkZoneGameAction& action) {
        if (action.isSuccess() && action.serverResult())
            GameFinishedReport(action.serverResult()->rewards, "dark_zone_mission_end");
    });
    // Subscribes directly instead of through Listen, because it stores the reference itself, while
    // Listen hands its handler just the object.
    disposables().Add(events.Subscribe<ReloadingMiniGame::ReloadAnalyticsInfo>(
        this,
        [this](const Engine::Ref<ReloadingMiniGame::ReloadAnalyticsInfo>& info) { m_LastMissionReloadInfo = info; }));
}

// Subscribes a handler that takes the event by const reference. The subscription goes into the
// disposables, so it is released together with them, and a std::exception from the handler ends in
// the log.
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

// World 1, district 1, mission 1 on hard gives "Finish_mission_1_hard". Mission 3 counts on normal
// difficulty alone, and everything else gives an empty text, which the caller reads as no
// milestone.
std::string MissionInfoAnalytics::MilestoneOf(int32_t world, int32_t district, int32_t mission, bool hard) {
    if (world != 1 || district != 1) return {};
    if (mission == 1) return hard ? "Finish_mission_1_hard" : "Finish_mission_1";
    if (mission == 3 && !hard) return "Finish_mission_3";
    return {};
}

// Campaign missions get their difficulty appended, so a type name "campaign" on hard would become
// "campaign_Hard". Other kinds keep the bare type name.
std::string MissionInfoAnalytics::GameModeOf(const IMission& mission) {
    std::string mode = AnalyticsEventFormating::MissionTypeName(mission);
    if (const auto* campaign = dynamic_cast<const CampaignMission*>(&mission))
        mode += std::string("_") + DifficultyName(*campaign);
    return mode;
}

// Gives the enum's name for the current quality, or an empty text without a performance manager.
std::string MissionInfoAnalytics::QualityName() const {
    const auto& performance = m_Collaborators.performance;
    return performance ? Engine::TypeOf<Quality>().EnumName(static_cast<int64_t>(performance->quality()))
                       : std::string();
}

// Null both when the manager is missing and when no mission is selected.
Engine::Ref<IMission> MissionInfoAnalytics::SelectedMission() const {
    return m_Collaborators.missions ? m_Collaborators.missions->selectedMission() : nullptr;
}

// Rebuilds the shared set from nothing, for the start and again for the end. Whatever a caller
// wants to add must be set after this call, or the clearing removes it.
void MissionInfoAnalytics::UpdateParameters(bool missionStart) {
    m_Parameters.Clear();
    m_Parameters.Set("event_timestamp", Engine::Calendar::gameSeconds());
    m_Parameters.Set("session_id", SessionAnalytics::IdOf(m_Session));
    m_Parameters.Set("player_id", manager.playerId());
    // Reads the run id made at mission start, so the start and end reports of one run carry the
    // same value.
    m_Parameters.Set("battle_id", m_RunId);
    m_Parameters.Set("quality", QualityName());
    m_Parameters.Set("os", Engine::Device::facts().system);
    // Balances and days since install belong to the start event alone; the end's set does not
    // contain them.
    if (missionStart) {
        const auto wallet = m_Collaborators.wallet ? m_Collaborators.wallet->data() : nullptr;
        m_Parameters.Set("soft_currency_balance", wallet ? wallet->softCurrency() : 0);
        m_Parameters.Set("hard_currency_balance", wallet ? wallet->hardCurrency() : 0);
        m_Parameters.Set("days_since_install", m_Session ? m_Session->GetDaysSinceInstall() : 0);
        m_Parameters.Set("days_since_install_local", m_Session ? m_Session->GetDaysSinceInstallLocal() : 0);
    }
    // The id and the summary are emptied before the early return below, so that without a selected
    // mission nothing of the previous one remains.
    m_LastMissionId.clear();
    m_ConsoleOutputInfo.str({});
    const auto mission = SelectedMission();
    if (!mission) return;
    AddMissionKind(*mission);
    m_Parameters.Set("mission_id1", AnalyticsEventFormating::GetStructureFormat(
                                        {{"scene", Engine::Json(mission->levelName())},
                                         {"scene_light", Engine::Json(mission->scenarioName())},
                                         {"scene_level", Engine::Json(mission->levelMissionNumber())}}));
    // A buff is a trait that a mission may have besides its kind, so it is tested on its own and
    // not in the chain of kinds.
    if (const auto* buffable = dynamic_cast<const IAdBuffableMission*>(mission.get()))
        m_Parameters.Set("golden_gun", Engine::TypeOf<BuffType>().EnumName(static_cast<int64_t>(buffable->adBuff())));
    // Stamina is added for dark zone missions alone, so the cast's result serves as the flag.
    AddSquadInfo(*mission, dynamic_cast<const DarkZoneMission*>(mission.get()) != nullptr);
}

/// The mission's structure, its energy or abyssal mark and the summary's opening, by its kind.
void MissionInfoAnalytics::AddMissionKind(const IMission& mission) {
    // A lambda, so energy is read just for the two kinds that report it. Without energy data it
    // gives 0.
    const auto energy = [this] {
        const auto& manager = m_Collaborators.energy;
        return manager && manager->data() ? manager->data()->energyNumber() : 0;
    };
    // One branch at most applies. It keeps the formatted id in m_LastMissionId for the later frame
    // rate report and opens the summary. A mission of another kind sets no "mission_id" and leaves
    // both empty.
    if (const auto* campaign = dynamic_cast<const CampaignMission*>(&mission)) {
        m_LastMissionId = AnalyticsEventFormating::GetStructureFormat(campaign, false);
        m_Parameters.Set("mission_id", m_LastMissionId);
        m_Parameters.Set("energy_left", energy());
        m_ConsoleOutputInfo << "Result of the campaign mission: " << campaign->missionName() << " (W"
                            << campaign->worldNumber() << ",D" << campaign->districtNumber() << ",M"
                            << campaign->missionNumber() << "), difficulty=" << DifficultyName(*campaign) << ", ";
    } else if (const auto* dailyOp = dynamic_cast<const DailyOpMission*>(&mission)) {
        m_LastMissionId = AnalyticsEventFormating::GetStructureFormat(dailyOp, false);
        m_Parameters.Set("mission_id", m_LastMissionId);
        m_Parameters.Set("energy_left", energy());
        m_ConsoleOutputInfo << "Result of the daily Ops mission: " << dailyOp->dailyOpNumber() << ", ";
    } else if (const auto* darkZone = dynamic_cast<const DarkZoneMission*>(&mission)) {
        m_LastMissionId = AnalyticsEventFormating::GetStructureFormat(darkZone, false);
        m_Parameters.Set("mission_id", m_LastMissionId);
        // The mark is set just when the real and the displayed stage number differ: stage 12 shown
        // as 2 is marked, stage 5 shown as 5 is not.
        if (darkZone->stageNumber() != darkZone->guiStageNumber()) m_Parameters.Set("abyssal_zone", "abyssal");
        m_ConsoleOutputInfo << "Result of the dark zone mission: " << darkZone->missionNumber() << " "
                            << darkZone->stageNumber() << " (" << darkZone->missionName() << "), ";
    }
}

// Describes the leader and up to two wingmen. Without a leader no squad, power or stamina is set,
// even if there are wingmen.
void MissionInfoAnalytics::AddSquadInfo(const IMission& mission, bool addStamina) {
    if (!mission.leader()) return;
    std::vector<AnalyticsEventFormating::StructurePairs> squad;
    std::vector<AnalyticsEventFormating::StructurePairs> stamina;
    int64_t teamPower = 0;
    for (const auto& hero : {mission.leader(), mission.wingMan1(), mission.wingMan2()}) {
        // An empty wingman place is skipped, so the squad may have one to three entries.
        if (!hero) continue;
        // An id shorter than the limit is kept whole, since substr stops at the end of the text.
        const std::string name = hero->heroId().substr(0, kSquadNameLength);
        squad.push_back({{"name", Text(name)}, {"power", Engine::Json(hero->totalPower())}});
        stamina.push_back({{"name", Text(name)}, {"value", Engine::Json(hero->darkZoneStamina())}});
        // Summed in 64 bits and narrowed when it is set. Powers of 1200, 900 and 800 give a team
        // power of 2900.
        teamPower += hero->totalPower();
    }
    m_Parameters.Set("squad", AnalyticsEventFormating::GetRepeatStructureFormat(squad));
    m_Parameters.Set("team_power", static_cast<int32_t>(teamPower));
    if (addStamina) m_Parameters.Set("stamina", AnalyticsEventFormating::GetRepeatStructureFormat(stamina));
}

// The first cast that matches decides the name, so the order counts wherever one kind derives from
// another. A kind not listed falls back to "mission_start", the campaign's name.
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

void MissionInfoAnalytics::OnMissionStarted(const MissionStartedEvent& started) {
    // The manager's selected mission wins; the one in the event is used when nothing is selected.
    // UpdateParameters looks at the selected mission alone, so in that second case the set has no
    // mission fields.
    const auto mission = SelectedMission() ? SelectedMission() : started.mission;
    if (!mission) return;
    // Kept until the mission's end, where the damage and kill totals are read from it.
    m_ZombieSpawner = started.zombieSpawner;
    // A mission without a spawner reports no fight, not the last one's.
    m_LastCombat.reset();
    m_EventName = StartEventOf(*mission);
    // Made from the game time in milliseconds and a random number below one million. It must be
    // set before the next line, which copies it into "battle_id".
    m_RunId = SessionClock::MakeSessionId(Engine::Calendar::gameMilliseconds(), Engine::IdRandom::Below(1'000'000));
    UpdateParameters(true);
    const auto setting = started.map ? started.map->missionSetting() : nullptr;
    // Set after the rebuild, which would otherwise clear it. Missions whose settings have no
    // attack target send no "hp".
    if (const auto target = setting ? setting->attackTarget() : nullptr) m_Parameters.Set("hp", target->maxHP());
    ReportEvent();
}

void MissionInfoAnalytics::OnMissionEnded(const GameController::MissionEndEventData& end) {
    // Copies the totals while the spawner is still held. The server's answer comes later, and
    // GameFinishedReport then works from this copy.
    if (m_ZombieSpawner)
        m_LastCombat = CombatStatistics{m_ZombieSpawner->damageDealtTotal(), m_ZombieSpawner->zombiesKilledTotal()};
    m_ZombieSpawner = {};
    // Clears the start's values and begins the end's set, so the three Add calls below must come
    // after it.
    UpdateParameters(false);
    AddFightInfo(end);
    AddDeviceInfo();
    AddShots(end);
    // Needs the opening that the rebuild wrote into the summary stream.
    LogSummary(end);
    // A separate set for a small event that goes out at once, leaving the one prepared for the
    // server result untouched.
    AnalyticParameters mode;
    mode.Set("player_level", AnalyticsPlayerLevel(m_Collaborators.playerManager));
    mode.Set("game_mode", GameModeOf(*end.mission));
    manager.ReportCustomEvent("gameplay_use", mode, AnalyticSites::Vantor);
    if (const auto* campaign = dynamic_cast<const CampaignMission*>(end.mission.get())) {
        const auto challenges = campaign->missionChallenges();
        // The structure has exactly three places, so with fewer challenges the parameter is left
        // out; from a fourth one on they are ignored.
        if (challenges.size() >= 3) {
            const auto done = [&challenges](size_t index) {
                // A missing challenge counts as not completed.
                return Engine::Json(challenges[index] && challenges[index]->completed() ? "True" : "False");
            };
            m_Parameters.Set("challenges", AnalyticsEventFormating::GetStructureFormat(
                                               {{"ch1", done(0)}, {"ch2", done(1)}, {"ch3", done(2)}}));
        }
        ReportMilestone(*campaign);
    }
}

/// The health left, the abilities and the mission's length.
void MissionInfoAnalytics::AddFightInfo(const GameController::MissionEndEventData& end) {
    const auto target = end.missionSettings ? end.missionSettings->attackTarget() : nullptr;
    // When the mission has a target to attack, its health is what counts. Otherwise the player's
    // is taken, and with neither, "hp_left" is left out.
    const auto health = target ? target : end.player ? end.player->destroyableObject() : nullptr;
    if (health) m_Parameters.Set("hp_left", health->actualHP());
    // The total over all three heroes; uses of 2, 1 and 0 give 3. The split by hero follows in
    // "ability".
    m_Parameters.Set("abilities_used", end.abilityUsedLeader + end.abilityUsedWingmen1 + end.abilityUsedWingmen2);
    // Falls back to the event's mission, which the subscription has already checked, so the
    // dereference below always has an object.
    const auto selected = SelectedMission() ? SelectedMission() : end.mission;
    const auto& mission = *selected;
    m_Parameters.Set("ability", AnalyticsEventFormating::GetAbilitiesUsedFormattedData(
                                    {{mission.leader(), end.abilityUsedLeader},
                                     {mission.wingMan1(), end.abilityUsedWingmen1},
                                     {mission.wingMan2(), end.abilityUsedWingmen2}}));
    m_Parameters.Set("autoplay_on_time", end.autoplayDuration);
    m_Parameters.Set("finished", end.win);
    m_Parameters.Set("mission_length", end.duration);
}

/// The device, its sound and screen, and the mission's frame rate.
void MissionInfoAnalytics::AddDeviceInfo() {
    m_Parameters.Set("device", Engine::Device::facts().model);
    const auto& settings = m_Collaborators.settings;
    const auto data = settings ? settings->data() : nullptr;
    // Without settings data both sound flags are false. A volume of exactly 0.05 is off as well,
    // since the comparison is strict.
    m_Parameters.Set("sounds_on", data && data->sfxVolume() > kAudibleVolume);
    m_Parameters.Set("music_on", data && data->musicVolume() > kAudibleVolume);
    m_Parameters.Set("resolution",
                     std::to_string(Engine::Screen::width()) + "," + std::to_string(Engine::Screen::height()));
    // The three values are 0 when there is no frame counter, so the structure keeps its keys.
    m_Parameters.Set("fps", AnalyticsEventFormating::GetStructureFormat(
                                {{"min", Engine::Json(m_FPSCounter ? m_FPSCounter->minimumFPS() : 0)},
                                 {"average", Engine::Json(m_FPSCounter ? m_FPSCounter->averageFPS() : 0)},
                                 {"max", Engine::Json(m_FPSCounter ? m_FPSCounter->maximumFPS() : 0)}}));
}

/// The player's weapon's shots, hits and headshots.
void MissionInfoAnalytics::AddShots(const GameController::MissionEndEventData& end) {
    const auto weapon = end.player ? end.player->weapon() : nullptr;
    // Without a player or a weapon the parameter is left out, rather than sent with zeros.
    if (!weapon) return;
    m_Parameters.Set(
        "shots", AnalyticsEventFormating::GetStructureFormat({{"count", Engine::Json(weapon->shotsFired)},
                                                              {"hits", Engine::Json(weapon->enemyHits)},
                                                              {"headshots", Engine::Json(weapon->enemyHeadshots)}}));
}

/// One line in the log a finished mission: its kind's opening, the result, the health left, the time and frames.
void MissionInfoAnalytics::LogSummary(const GameController::MissionEndEventData& end) {
    // Takes the player's own health, so on missions with a target to attack the log can show
    // another value than "hp_left".
    const auto health = end.player ? end.player->destroyableObject() : nullptr;
    // Continues the line begun by the mission's kind. For a kind without an opening, the line
    // starts with the result.
    m_ConsoleOutputInfo << " result=" << (end.win ? "Victory" : "Defeat") << ", "
                        << fmt::format("remaining hp={}, duration={:.2f}s, ", health ? health->actualHP() : 0.0f,
                                       end.duration)
                        << fmt::format("FPS:(Min{},Avg{},Max{})", m_FPSCounter ? m_FPSCounter->minimumFPS() : 0,
                                       m_FPSCounter ? m_FPSCounter->averageFPS() : 0,
                                       m_FPSCounter ? m_FPSCounter->maximumFPS() : 0);
    Engine::Log::Info("{}", m_ConsoleOutputInfo.str());
    // Empties the stream, so the next summary does not begin with this one.
    m_ConsoleOutputInfo.str({});
}

// Sends each milestone once for the stored preferences, using the milestone's name both as the
// event name and as the key.
void MissionInfoAnalytics::ReportMilestone(const CampaignMission& campaign) {
    const std::string milestone =
        MilestoneOf(campaign.worldNumber(), campaign.districtNumber(), campaign.missionNumber(),
                    campaign.activeDifficulty() == MissionManagerData::Difficulty::Hard);
    auto& preferences = Engine::Preferences::Shared();
    // A stored 1 means it was already sent. The empty name is tested first, so the preferences are
    // not asked for an empty key.
    if (milestone.empty() || preferences.GetInt(milestone) == 1) return;
    manager.ReportCustomEvent(milestone, AnalyticParameters(), AnalyticSites::Firebase);
    // Marked after the report and saved at once, so the mark does not wait for a later save.
    preferences.SetInt(milestone, 1);
    preferences.Save();
}

// Completes the set prepared at the mission's end and sends it under the given name. It does not
// rebuild the set, so the fight, device and weapon values are still those stored by
// OnMissionEnded.
void MissionInfoAnalytics::GameFinishedReport(const std::vector<Engine::Ref<DatabaseReward>>& rewards,
                                              const std::string& source) {
    m_EventName = source;
    // Damage and kills come from the copy made at the mission's end and are 0 when the mission had
    // no spawner.
    m_Parameters.Set("damage_done", m_LastCombat ? m_LastCombat->damageDone : 0.0f);
    m_Parameters.Set("zombies_killed", m_LastCombat ? m_LastCombat->zombiesKilled : 0);
    AddReloadInfo();
    const AnalyticPairs formatted = AnalyticsEventFormating::GetRewardsFormattedData(rewards);
    // The campaign's "mission_end" goes without rewards in its parameters; the other two sources
    // include them.
    if (source != "mission_end") FillParametersWithRewards(formatted);
    ReportEvent();
    // Published on the bus for every source, so the campaign's rewards travel this way too, under
    // the same source name.
    m_Events.Publish(Engine::New<RewardsEventAnalytics::RewardsAnalyticsData>(source, formatted));
}

void MissionInfoAnalytics::AddReloadInfo() {
    // Without reload data a warning is logged and "reload" is left out, and the report still goes
    // out.
    if (!m_LastMissionReloadInfo) {
        Engine::Log::Warning("No last mission reload info");
        return;
    }
    const auto& info = *m_LastMissionReloadInfo;
    // Good and perfect reloads are joined into one text, and failed presses and fails into
    // another; manual reloads stay a plain value.
    m_Parameters.Set(
        "reload",
        AnalyticsEventFormating::GetStructureFormat(
            {{"success", Text(AnalyticsEventFormating::GetSuccessReloadFormat(info.reloadGood, info.reloadPerfect))},
             {"fail", Text(AnalyticsEventFormating::GetFailedReloadFormat(info.reloadFailPressed, info.reloadFails))},
             {"manual", Engine::Json(info.manualReload)}}));
}

void MissionInfoAnalytics::OnCampaignFinished(bool won) {
    // Hands over the run id and the formatted mission id stored earlier, so the frame rate report
    // can be matched with the mission's own. It runs for every successful end action that gets
    // here, before the campaign check.
    m_MissionFpsAnalytics->MissionEnd(manager.playerId(), SessionAnalytics::IdOf(m_Session), m_RunId, QualityName(),
                                      m_LastMissionId);
    const auto campaign = SelectedMission().As<CampaignMission>();
    // A selected mission of another kind, or none, ends here without the short event.
    if (!campaign) return;
    AnalyticParameters end;
    end.Set("world", campaign->worldNumber());
    // This event uses the display number as its mission id, not the formatted structure that
    // "mission_id" holds in the main report.
    end.Set("mission_id", campaign->displayNumber());
    end.Set("finished", won);
    manager.ReportCustomEvent("normal_mission_end", end, AnalyticSites::Vantor);
}

}  // namespace Kelvo
