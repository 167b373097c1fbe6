/*
 * Runs the holiday arena's season on the device, from its start to its closing message, and the
 * player's runs within it. Each load of the mode's data restarts a timer that sleeps until the
 * next change of state, then fetches the player's record or announces the end. A run goes from
 * CreateMission through PlayArena, which pays the entry, to the mission-ended event, which reports
 * the result to the server. ClaimLastRewardsLocal comes last and acts only if that report left the
 * rewards open.
 */
#include "game/modes/arena/HolidayArenaManager.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "engine/platform/Calendar.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/waits/AsyncTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/inbox/InboxManager.h"
#include "game/menu/notifications/LocalNotification.h"
#include "game/menu/notifications/NavigationStrings.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/arena/HolidayArenaConstants.h"
#include "game/modes/missions/MissionManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/events/MenuEvents.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/server/data/DataActions.h"
#include "game/start/server/inbox/InboxActions.h"
#include "game/start/server/missions/ArenaGameActions.h"

namespace Kelvo::HolidayArena {

KELVO_REGISTER(HolidayArenaManager);

void HolidayArenaManager::Describe(Engine::Type<HolidayArenaManager>& type) {
    type.Name("Kelvo::HolidayArena::HolidayArenaManager").Base<Tarnwick::Core::GameManager>();
}

void HolidayArenaManager::Construct(Engine::Ref<PlayerManager> playerManager,
                                    Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                                    Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                                    Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                    Engine::Optional<Engine::Ref<HolidayArenaLeaderBoardClientCache>> leaderboards,
                                    Engine::Optional<Engine::Ref<InboxManager>> inbox,
                                    Engine::Optional<Engine::Ref<NotificationManager>> notifications,
                                    Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                                    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    ArenaModeManagerOf::Construct(std::move(playerManager), std::move(configurations), std::move(serverModule.value),
                                  std::move(missionManager.value), std::move(rewardParsing.value));
    m_Leaderboards = std::move(leaderboards.value);
    m_Inbox = std::move(inbox.value);
    m_Notifications = std::move(notifications.value);
    m_Unlocks = std::move(unlocks.value);
    m_Localization = std::move(localization.value);
    // Must follow the base's Construct, because the rank context copies the reward parser that
    // call has just stored.
    ReadRanksFrom(m_Leaderboards, m_Localization);
    if (m_Player) m_Data->SetServerTime(m_Player->serverTime());
    // The data raises this on loading, which is what starts and restarts the state timer; Dispose
    // takes the handler off again.
    m_Data->DataLoaded.Add(this, &HolidayArenaManager::CheckForHolidayArenaStatusChange);
}

// The event listeners and the notification scheduler are set up before the base registers this
// manager for player data, so they are in place by the time that step runs.
Engine::Task<> HolidayArenaManager::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &HolidayArenaManager::OnMissionEnded));
    disposables().Add(
        eventAggregator().Subscribe<MenuEntered>(this, [this](const Engine::Ref<MenuEntered>&) { m_InMenu = true; }));
    disposables().Add(
        eventAggregator().Subscribe<MenuLeft>(this, [this](const Engine::Ref<MenuLeft>&) { m_InMenu = false; }));
    if (m_Notifications) m_Notifications->RegisterScheduler(Engine::Weak<INotificationScheduler>(this));
    co_await ArenaModeManagerOf::InitAsync();
}

void HolidayArenaManager::Dispose() {
    ArenaModeManagerOf::Dispose();
    // Unhooked before the timer is stopped, so that a later load cannot start a new one.
    m_Data->DataLoaded.RemoveAll(this);
    StopStateTimer();
}

std::vector<Engine::Ref<LocalNotification>> HolidayArenaManager::GetNotificationRequests() {
    constexpr int64_t kDay = 24 * 60 * 60;
    if ((m_Unlocks && m_Unlocks->isEventsLocked()) || !m_Data->hasDefinition()) return {};
    const int64_t remaining = m_Data->timeRemaining();
    const auto& season = *m_Data->definition();
    // The time left runs to the season's end, so taking off the season's length gives the time to
    // its start. With 864000 seconds left of a 604800-second season the start is 259200 seconds
    // away; with 432000 left the result is -172800, the season is already running and no start
    // notice is made.
    const int64_t untilStart = remaining - (season.endTimestamp - season.startTimestamp);
    std::vector<Engine::Ref<LocalNotification>> requests;
    if (untilStart > 0)
        requests.push_back(Notice("ID_NotificationHeadlineHolidayArenaStart",
                                  "ID_NotificationDescriptionHolidayArenaStart", untilStart));
    // The closing notice comes a day ahead of the end, so it needs more than a day left. It is
    // also requested before the season starts, in which case both notices are returned.
    if (remaining > kDay)
        requests.push_back(Notice("ID_NotificationHeadlineHolidayArenaEnd", "ID_NotificationDescriptionHolidayArenaEnd",
                                  remaining - kDay));
    return requests;
}

Engine::Ref<LocalNotification> HolidayArenaManager::Notice(const char* headline, const char* description,
                                                           int64_t secondsFromNow) const {
    const auto theme = ArenaThemeGui::GetDefinition(m_Data->theme());
    const std::string name = theme && m_Localization ? m_Localization->Localize(theme->localizationId) : std::string();
    // The notice's moment is counted in local time, from the game's clock plus the UTC offset and
    // not from the device's clock alone.
    const auto localNow = Engine::DateTime::FromSeconds(
        static_cast<double>(Engine::Calendar::gameSeconds() + Tarnwick::Core::TimeTools::GetUtcOffset()));
    auto notice = Engine::New<LocalNotification>(
        NotificationType::Events, m_Localization ? m_Localization->LocalizeFormat(headline, {name}) : std::string(),
        m_Localization ? m_Localization->Localize(description) : std::string(),
        localNow.AddSeconds(static_cast<double>(secondsFromNow)), NavigationStrings::ShowHolidayArenaScreen(),
        std::string());
    notice->important = true;
    return notice;
}

void HolidayArenaManager::Feed(const GetKelvoDataResult& reply) {
    // The definition goes in ahead of the player's record, and a reply without player data still
    // brings its definition.
    m_Data->LoadDefinition(reply.holidayArena);
    if (reply.playerData) m_Data->Load(reply.playerData->holidayArenaData);
}

FreeEntries HolidayArenaManager::freeEntryRule() const {
    const auto table = m_Tables ? m_Tables->GetConfig<HolidayArenaConstants>("HolidayArenaConstants") : nullptr;
    // Each value falls back on its own: a table that holds only the minutes row gives its minutes
    // together with 3 attempts.
    const auto value = [&](HolidayArenaConstants::Ids id, float fallback) {
        const auto row = table ? table->GetRow(id) : nullptr;
        return row ? row->value() : fallback;
    };
    // The server's own rule: the same table and the same fallbacks.
    return FreeEntries::FromTable(value(HolidayArenaConstants::Ids::freeEntryMinutes, 30),
                                  value(HolidayArenaConstants::Ids::maximumFreeAttempts, 3));
}

bool HolidayArenaManager::FilterHeroForThisMode(const Hero& hero, bool allowLocked) const {
    // Only the lock can be waived by the caller: a hero out on a raid is refused even with
    // allowLocked, and the bracket's own rule has the last word.
    if (hero.isLockedHero() && !allowLocked) return false;
    if (hero.heroRaidStatus() == RaidStatus::OnRaid) return false;
    return m_Data->IsAllowed(hero.heroId());
}

Engine::Ref<HolidayArenaMission> HolidayArenaManager::CreateMission(const std::vector<Engine::Ref<Hero>>& team) const {
    // Callers must expect none here, whenever the player has no bracket or the arena is not
    // active.
    if (!m_Data->currentBracket() || !m_Data->isHolidayArenaActive()) return {};
    auto mission = Engine::New<HolidayArenaMission>();
    mission->ReadArena(*m_Data);
    mission->SetBracket(m_Data->bracketIndex());
    // A short team leaves the places after it empty: two heroes give a leader, a first wingman and
    // no second one. An empty team still yields a mission, which PlayArena then turns down for
    // want of a leader.
    const auto at = [&team](size_t i) { return i < team.size() ? team[i] : Engine::Ref<Hero>(); };
    mission->SetSquad(at(0), at(1), at(2));
    return mission;
}

Engine::Task<bool> HolidayArenaManager::PlayArena(Engine::Ref<HolidayArenaMission> mission) {
    if (!mission || !mission->leader() || !m_ServerModule || !m_MissionManager || !m_Data->hasFreeEntry())
        co_return false;
    // The download comes before the server request, so a failed one ends the attempt with no entry
    // spent and no loading event sent.
    if (!co_await m_MissionManager->PreDownloadMissionAssets(mission.As<IMission>())) co_return false;
    // The squad is remembered once the assets are here, even if the server then refuses the run.
    m_SavedLeader = mission->leader();
    m_SavedWingMan1 = mission->wingMan1();
    m_SavedWingMan2 = mission->wingMan2();
    Announce<MissionLoadingStartedEvent>(mission.As<IMission>());
    auto action = Engine::New<CreateHolidayArenaGameAction>(*mission, *m_Data, m_Data->arenaId());
    const auto request = co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    Engine::Log::Info("ArenaManager Create Holiday Arena Game finished with result {}", ResultCode(*action));
    // A refusal must be announced, as the loading screen has already been told of the start. The
    // free entry is left untouched on this path.
    if (!request->isSuccess()) {
        Announce<MissionLoadingFailedEvent>(mission.As<IMission>());
        co_return false;
    }
    // The server has taken the entry; the device follows before the menus go.
    m_Data->SpendFreeEntry();
    // The figures of the run before are cleared ahead of the start. The wave begins at the run's
    // own first wave: a run that starts from wave 10 and ends at once counts as 10, not 0.
    m_LiveStats = {};
    m_LiveStats.waveReached = mission->reachedWave();
    m_MissionManager->StartMission(mission.As<IMission>());
    co_return true;
}

void HolidayArenaManager::CheckForHolidayArenaStatusChange() {
    // At most one timer runs: the old one is cancelled before a new token source takes its place,
    // however often the data loads.
    StopStateTimer();
    if (!m_Data->hasDefinition()) return;
    m_StateTimer.emplace();
    StateTimerLoop(m_StateTimer->Token()).Forget();
}

void HolidayArenaManager::StopStateTimer() {
    // Cancelled before it is dropped, since the loop holds a token of its own and learns only
    // through it that it must stop.
    if (m_StateTimer) m_StateTimer->Cancel();
    m_StateTimer.reset();
}

Engine::Task<> HolidayArenaManager::StateTimerLoop(Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // Asked anew on each pass, so that one loop can cover the season's start and then its end.
        const int64_t wait = m_Data->SecondsTillStateChange();
        // A change a second away or less is left to the next load.
        if (wait <= 1) co_return;
        // Written as hours, minutes and seconds: a wait of 3725 seconds reads 01:02:05.
        Engine::Log::Info("HolidayArenaData Next holiday arena state change in {:02}:{:02}:{:02}", wait / 3600,
                          wait / 60 % 60, wait % 60);
        // A quarter second past the change, so that the server's clock has surely passed it.
        co_await Tarnwick::Core::AsyncTools::Wait(Engine::RoundToInt<int>(static_cast<float>(wait) * 1000.0f + 250.0f),
                                                  true, token);
        // A load during the wait may have started another timer; going on here would handle the
        // same change twice.
        if (token.IsCancellationRequested()) co_return;
        // A season active after the change has just begun, and any other state is taken as its
        // end. The fetch is not awaited, because it may sit until the player is back in the menu
        // while this loop must go on towards the next change.
        if (m_Data->isHolidayArenaDefinitionActive())
            GetPlayerDataForHolidayArena(token).Forget();
        else
            NoticeEnd();
        co_await Tarnwick::Core::AsyncTools::Wait(2000, true, token);
    }
}

Engine::Task<> HolidayArenaManager::GetPlayerDataForHolidayArena(Engine::CancellationToken token) {
    if (!m_Data->hasPlayerData()) {
        // Holds the request back while the player is outside the menu, for instance in a run. A
        // player whose record is already loaded skips both the wait and the request.
        co_await Tarnwick::Core::AsyncTools::WaitUntil([this] { return m_InMenu; }, token);
        if (token.IsCancellationRequested()) co_return;
        // Its reply loads the record, which restarts the timer: the start is told all the same.
        co_await GetHolidayArenaPlayerData();
    }
    ArenaEventStart.Raise();
}

Engine::Task<> HolidayArenaManager::GetHolidayArenaPlayerData() {
    // Without a server this ends quietly, and GetPlayerDataForHolidayArena still raises the start
    // event.
    if (!m_ServerModule) co_return;
    auto action = Engine::New<GetHolidayArenaDataAction>(m_Data);
    co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
}

void HolidayArenaManager::CheckArenaState() {
    // Zero seconds left does not yet count as over; only a negative remainder does.
    if (!m_Data->hasDefinition() || m_Data->timeRemaining() >= 0) return;
    // Stopped first, so that the timer does not report the same end as well.
    StopStateTimer();
    NoticeEnd();
}

void HolidayArenaManager::NoticeEnd() {
    // The hub asks at every showing once the season is over: one closing message a season.
    if (m_EndNoticedFor == m_Data->arenaId()) return;
    // Noted before the event is raised: a listener that leads back here through CheckArenaState
    // finds this season already handled.
    m_EndNoticedFor = m_Data->arenaId();
    GetHolidayArenaEndMessage();
    ArenaEventEnd.Raise();
}

void HolidayArenaManager::GetHolidayArenaEndMessage() {
    if (!m_ServerModule || !m_Inbox) return;
    auto action = Engine::New<GetHolidayArenaMessageAction>(m_Inbox);
    // Not awaited, so the end event is raised without waiting for the message to arrive.
    m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()))
        .Forget();
}

void HolidayArenaManager::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    try {
        const auto mission = ended->mission.As<HolidayArenaMission>();
        // The event comes for missions of other modes too; those fail the cast and are passed
        // over.
        if (!mission) return;
        SendGameEndToServerAsync(mission, ended->playerWon).Forget();
    } catch (const std::exception& error) {
        // The bus stops at a throwing handler: the other features' listeners must still hear the end.
        Engine::Log::Exception(error, "HolidayArenaManager::OnMissionEnded");
    }
}

// The mission is taken by value because the coroutine can outlive the event that brought it.
Engine::Task<> HolidayArenaManager::SendGameEndToServerAsync(Engine::Ref<HolidayArenaMission> mission, bool won) {
    // A copy, since the next PlayArena resets the live figures while these are still needed for
    // claiming.
    m_LastStats = m_LiveStats;
    m_Snapshot = ArenaDataSnapshot::Of(*m_Data, *mission);
    // New lists for each run, shared with the request's action, so that the results of an earlier
    // run still held elsewhere are not overwritten.
    m_LastRewards = std::make_shared<std::vector<Engine::Ref<GameReward>>>();
    m_LastLeaderboard = std::make_shared<std::vector<Engine::Ref<HolidayArenaLeaderBoardPlayer>>>();
    // Nothing can be claimed until the server has confirmed the run. The flag stays set when there
    // is no server or the request fails, which makes ClaimLastRewardsLocal do nothing.
    m_RewardsClaimed = true;
    if (m_ServerModule && m_Player) {
        auto action =
            Engine::New<EndHolidayArenaGameAction>(m_Player, m_RewardParsing, m_Leaderboards, *m_Data, *mission,
                                                   m_LastStats, won, m_LastRewards, m_LastLeaderboard);
        const auto request = co_await m_ServerModule->LoadRequest(
            Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
        const auto result = action->serverResult();
        Engine::Log::Info("ArenaManager End Holiday Arena Game finished with result {}", ResultCode(*action));
        // Success leaves the rewards open for a local claim, unless the result says the arena's
        // midnight has passed: then they count as claimed here. Any other outcome asks for the
        // player's data again, as the device cannot tell what the server has booked.
        if (request->isSuccess() && result)
            m_RewardsClaimed = result->arenaMidnightPassed;
        else
            m_Player->ScheduleDataUpdate();
    }
    // Published on success, on failure and without a server alike, so that whoever waits for the
    // end of the exchange is not left waiting.
    auto onServer = Engine::New<MissionEndedOnServerEvent>();
    onServer->mission = mission.As<IMission>();
    eventAggregator().Publish(onServer);
}

void HolidayArenaManager::ClaimLastRewardsLocal() {
    // Makes a second call harmless: the rewards and the run's figures are applied once for each
    // reported run.
    if (m_RewardsClaimed) return;
    // Rewards already marked as claimed are left out, so a list that was partly claimed elsewhere
    // is not paid twice.
    for (const auto& reward : *m_LastRewards)
        if (reward && !reward->claimed()) reward->ClaimRewardLocally();
    m_Data->UpdateLocalData(m_LastStats.runFigures());
    m_RewardsClaimed = true;
}

}  // namespace Kelvo::HolidayArena
