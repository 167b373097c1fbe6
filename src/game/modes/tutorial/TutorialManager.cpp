/*
 * Carries tutorial progress between the game's events, the stored flags and the server. InitAsync
 * builds the mission and the flag data first and subscribes afterwards, since the handlers use
 * both. The first mission runs from StartTutorialMission through the mission events to an awaited
 * end request, which fills the shared reward list for a later local claim. Menu tutorials set
 * their flag and send an end request without waiting for the reply. A separate flow opens after
 * one particular campaign mission and closes on an unlisted screen, an explicit call or a campaign
 * opening that doesn't match.
 */
#include "game/modes/tutorial/TutorialManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/inject/Container.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"
#include "engine/tasks/Wait.h"
#include "framework/config/CellNumberFormat.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/performance/FPSCounter.h"
#include "framework/core/performance/FPSModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIScreen.h"
#include "framework/server/accounts/PlayerLogin.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/data/core/TutorialData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/missions/MissionChallengeConfig.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/model/tables/missions/TutorialConfig.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/tutorial/TutorialMission.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/events/MissionOpenedEvents.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/login/RelogEvent.h"
#include "game/start/quality/PerformanceManager.h"
#include "game/start/server/missions/EndGameActions.h"
#include "game/start/server/missions/MissionStartActions.h"

namespace Kelvo {

KELVO_REGISTER(TutorialManager);

namespace {

constexpr const char* kNotDownloaded = "Please check the build, tutorial missions shouldn't download any data";

/// The screens during which the special flow goes on.
constexpr std::string_view kFlowScreens[] = {"Kelvo::Hud",
                                             "Kelvo::GameEndScreen",
                                             "Kelvo::CampaignEndScreen",
                                             "Kelvo::CampaignScreen",
                                             "Kelvo::IntroductionScreen",
                                             "Kelvo::PauseScreen"};

// Looks the type up by its registered name, so the screens' headers aren't needed here. A name
// that isn't registered matches nothing.
bool IsA(const Engine::Object& object, std::string_view typeName) {
    const Engine::TypeInfo* type = Engine::Types::Find(typeName);
    return type && Engine::Types::Of(typeid(object)).IsA(*type);
}

// Narrows to float before printing, so about seven significant digits carry meaning.
std::string FloatText(double value) { return std::to_string(static_cast<float>(value)); }

}  // namespace

// A service may be missing, so the methods below test a reference before they call into it.
// Without a server module, for example, tutorials still end on the device but nothing is reported.
void TutorialManager::Construct(Engine::Optional<Engine::Ref<Engine::Container>> container,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                                Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                                Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                                Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                Engine::Optional<Engine::Ref<PerformanceManager>> performanceManager,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::FPSModule>> fpsModule) {
    m_Container = std::move(container.value);
    m_Configurations = std::move(configurations.value);
    m_PlayerManager = std::move(playerManager.value);
    m_MissionManager = std::move(missionManager.value);
    m_ServerModule = std::move(serverModule.value);
    m_RewardParsing = std::move(rewardParsing.value);
    m_GuiModule = std::move(guiModule.value);
    m_PerformanceManager = std::move(performanceManager.value);
    m_FpsModule = std::move(fpsModule.value);
}

Engine::Task<> TutorialManager::InitAsync() {
    co_await GameManager::InitAsync();
    CreateMission();
    m_Rewards = std::make_shared<std::vector<Engine::Ref<GameReward>>>();
    m_Data = m_Container ? m_Container->Create<TutorialData>() : Engine::New<TutorialData>();
    // Waiting menu tutorials look again whenever the flags are loaded anew.
    m_DataLoaded = m_Data->Subscribe([this](TutorialData&) { TutorialStepEnded.Raise(std::string()); });
    // Registered after m_Data exists, because ProcessPlayerData drops the tutorial flags of a
    // reply that comes while m_Data is null.
    if (m_PlayerManager) m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), 100);
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &TutorialManager::OnGetData));
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &TutorialManager::OnMissionEnded));
    disposables().Add(eventAggregator().Subscribe<MissionStartedEvent>(this, &TutorialManager::OnMissionStarted));
    disposables().Add(
        eventAggregator().Subscribe<NewCampaignMissionOpenedEvent>(this, &TutorialManager::OnCampaignOpened));
}

void TutorialManager::Dispose() {
    GameManager::Dispose();
    // These two subscriptions and the screen listener below are held outside disposables(), so
    // each needs its own release here.
    m_DataLoaded.Dispose();
    m_ReLogEvent.Dispose();
    if (m_ListeningToScreens && m_GuiModule) m_GuiModule->screenStateMachine.StateChanged.RemoveAll(this);
    m_ListeningToScreens = false;
    // The data hub holds this manager among its data objects, so holding the hub would keep both alive.
    m_PlayerManager = {};
}

// m_Configs has to be read first, as both the mission's tables and the daily task's reward id come
// from it. The tables are then set before Initialize runs.
void TutorialManager::CreateMission() {
    if (m_Configurations) m_Configs = m_Configurations->GetConfig<TutorialConfig>("TutorialConfig");
    m_TutorialMission = m_Container ? m_Container->Create<TutorialMission>() : Engine::New<TutorialMission>();
    if (m_Configurations)
        m_TutorialMission->SetTables(m_Configurations->GetConfig<RewardSets>("RewardSets"), m_Configs,
                                     m_Configurations->GetConfig<MissionChallengeConfig>("MissionChallengeConfig"));
    // Built before the player data, whose cards the possible rewards need; they are read with the first data.
    m_TutorialMission->Initialize(false);
    // Reads the id alone for now; the rewards themselves follow in UpdateConfigurations.
    ReadDailyTaskRewards(false);
}

// Clears both results first, so a missing config or row leaves them empty instead of stale. The id
// is read in either case; with withRewards set, it also selects the row of RewardSets that the
// parser turns into the reward list.
void TutorialManager::ReadDailyTaskRewards(bool withRewards) {
    m_DailyTaskRewardId.clear();
    m_DailyTaskRewards.clear();
    if (m_Configs)
        if (auto row = m_Configs->GetRow(TutorialConfigIds::dailyTaskRewardSet)) m_DailyTaskRewardId = row->value();
    if (!withRewards || !m_Configurations || !m_RewardParsing) return;
    auto sets = m_Configurations->GetConfig<RewardSets>("RewardSets");
    Engine::Ref<RewardSetsRow> row = sets ? sets->GetRow(m_DailyTaskRewardId) : Engine::Ref<RewardSetsRow>();
    m_DailyTaskRewards = m_RewardParsing->GetRewards(row.get());
}

// A reply without player data leaves the flags as they are.
void TutorialManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData && m_Data) m_Data->Load(reply->playerData->tutorial);
}

// Answers false until InitAsync has made the flag data, so nothing counts as complete too early.
bool TutorialManager::allTutorialsComplete() const { return m_Data && m_Data->completedAllTutorials(); }

bool TutorialManager::forceUpdateTutorialCompletion() const {
    return m_Data && m_Data->forceUpdateTutorialCompletion();
}

// A missing config or row leaves the lesson on, the same default as an unreadable value.
bool TutorialManager::sniperTutorialEnabled() const {
    auto row = m_Configs ? m_Configs->GetRow(TutorialConfigIds::sniperTutorialActive) : nullptr;
    if (!row) return true;
    // Only a value that reads as false turns the lesson off; one that does not read at all leaves it on.
    try {
        return Tarnwick::Core::CellNumberFormat::ParseBool(row->value());
    } catch (const std::exception&) {
        return true;
    }
}

void TutorialManager::OnGetData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    UpdateConfigurations().Forget();
}

// Does the part that CreateMission put off, on each get-data action. Mission data that isn't
// downloaded is logged as an error but doesn't stop the update, and without a mission manager the
// check is skipped.
Engine::Task<> TutorialManager::UpdateConfigurations() {
    if (m_MissionManager && !co_await m_MissionManager->AreMissionDataDownloaded(m_TutorialMission.As<IMission>()))
        Engine::Log::Error(kNotDownloaded);
    m_TutorialMission->UpdateWithConfigs();
    ReadDailyTaskRewards();
}

void TutorialManager::StartTutorialMission() { StartTutorialMissionAsync().Forget(); }

// A start during another mission is refused before TutorialLoadingStartedEvent goes out, so a
// refused start announces no loading.
Engine::Task<> TutorialManager::StartTutorialMissionAsync() {
    if (m_MissionManager && m_MissionManager->isInMission()) {
        Engine::Log::Warning("Another mission is already active. You cannot start tutorial at the moment");
        co_return;
    }
    // Dropping the old subscription first keeps a single relog handler when the tutorial is
    // started more than once.
    m_ReLogEvent.Dispose();
    m_ReLogEvent = eventAggregator().Subscribe<RelogEvent>(this, &TutorialManager::OnRelog);
    eventAggregator().Publish(Engine::New<TutorialLoadingStartedEvent>());
    if (!m_MissionManager) co_return;
    // Missing data is logged and the mission is started all the same.
    if (!co_await m_MissionManager->AreMissionDataDownloaded(m_TutorialMission.As<IMission>()))
        Engine::Log::Error(kNotDownloaded);
    m_MissionManager->StartMission(m_TutorialMission.As<IMission>());
}

// Acts once per tutorial start, since it first drops its own subscription. The loaded flags win
// over the saved login: if the login says true and the data says false, the login becomes false
// and is saved. Equal values cause no write.
void TutorialManager::OnRelog(const Engine::Ref<RelogEvent>&) {
    m_ReLogEvent.Dispose();
    if (!m_PlayerManager || !m_Data) return;
    auto login = m_PlayerManager->playerLoginInfo();
    if (login && login->mainTutorialFininshed != m_Data->completedTutorialMission()) {
        login->mainTutorialFininshed = m_Data->completedTutorialMission();
        m_PlayerManager->SaveLoginData();
    }
}

// Step lengths are measured from this moment, so call it before the first step is reported;
// otherwise they count from zero or from an earlier tutorial's start.
void TutorialManager::TutorialStarted() { m_TutorialStartTime = static_cast<float>(Engine::Time::unscaledTime()); }

// finishedTutorial is cleared for any mission, while the two resets below are for the tutorial
// mission alone.
void TutorialManager::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    finishedTutorial.reset();
    // A second tutorial mission in one run (a re-login to a new account) claims and presents its own rewards.
    if (started && started->mission == m_TutorialMission.As<IMission>()) {
        m_RewardsClaimedLocal = false;
        m_TutorialMission->endedForcefully = false;
    }
}

void TutorialManager::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    OnMissionEndedAsync(ended).Forget();
}

// Splits by mission. A campaign mission's end, won or lost, may complete a waiting menu tutorial;
// other missions than the tutorial's own are ignored. For the tutorial mission, everything up to
// the request changes local state at once, and the rest waits for the server's success. The event
// is taken by value so that it outlives the handler's reference while the coroutine is suspended.
Engine::Task<> TutorialManager::OnMissionEndedAsync(Engine::Ref<MissionEndedEvent> ended) {
    if (!ended) co_return;
    if (ended->mission.As<CampaignMission>()) {
        CheckPendingGuiTutorial();
        co_return;
    }
    if (!m_TutorialMission || ended->mission != m_TutorialMission.As<IMission>()) co_return;
    // Set after a defeat as well as a victory; tutorialWon keeps the outcome apart.
    m_Data->completedTutorialMission(true);
    tutorialWon = ended->playerWon;
    m_TutorialMission->SetChallenges(
        MissionChallengeParsing::ConvertChallengesToServerData(m_TutorialMission->missionChallenges()));
    // A new list instead of a cleared one, so a holder of the earlier list keeps its contents. The
    // request below gets the same shared list, which is how rewards() comes to show what the
    // server granted.
    m_Rewards = std::make_shared<std::vector<Engine::Ref<GameReward>>>();
    if (!m_ServerModule) co_return;
    auto leader = m_TutorialMission->leader();
    // Without a leader the server credits no hero experience, but the end still counts.
    const std::string heroId = leader ? leader->heroId() : std::string();
    auto action =
        Engine::New<EndTutorialWithRewardsAction>(TutorialData::TUT_MISSION_ID, heroId, m_Rewards, m_RewardParsing);
    const auto request = co_await m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    // After a failed request the login flag isn't written here and neither of the closing events
    // goes out.
    if (!request->isSuccess()) co_return;
    // Saved only now: a start that finds the flag opens the menu, so it must not be set before the server has
    // counted the mission and granted its rewards.
    if (m_PlayerManager)
        if (auto login = m_PlayerManager->playerLoginInfo()) {
            login->mainTutorialFininshed = true;
            m_PlayerManager->SaveLoginData();
        }
    // Both announcements come after the login is saved, so their listeners already find the new
    // flag there.
    eventAggregator().Publish(MissionEndedOnServerEvent::Of(m_TutorialMission.As<IMission>(), false, true));
    TutorialStepEnded.Raise(TutorialData::TUT_MISSION_ID);
}

// Completes the tutorial that EndGuiTutorialMenuPart left waiting. The selected mission must be
// the remembered one: with 7 remembered and 8 selected, this returns early and the tutorial keeps
// waiting for a later end of mission 7.
void TutorialManager::CheckPendingGuiTutorial() {
    if (!m_GuiTutorialId || m_GuiTutorialId->empty() || !m_MissionManager) return;
    auto campaign = m_MissionManager->selectedMission().As<CampaignMission>();
    if (!campaign || campaign->missionId() != m_GuiTutorialMissionId) return;
    // Copied because listeners of TutorialStepEnded run inside GuiTutorialDone and could replace
    // m_GuiTutorialId, while the analytics call below still needs this id.
    const std::string id = *m_GuiTutorialId;
    Engine::Log::Info("GuiTutorial Game Part Ended {}", id);
    GuiTutorialDone(id, {});
    GuiTutorialStepCompleteAnalyticEvent(id, m_GuiTutorialStartTime);
    // Cleared so that playing the same mission again doesn't report the tutorial a second time.
    m_GuiTutorialId.reset();
    m_GuiTutorialStartTime = 0;
}

// An empty reward set id is sent as no set at all, which is what callers mean by {}. The request
// isn't awaited, so a caller doesn't learn whether it succeeded.
void TutorialManager::SendEndTutorial(const std::string& id, const std::string& rewardSetId) {
    if (!m_ServerModule) return;
    std::optional<std::string> set;
    if (!rewardSetId.empty()) set = rewardSetId;
    auto action = Engine::New<EndTutorialAction>(id, set);
    m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()))
        .Forget();
}

// The flag is set before the event is raised, so a listener that checks it in TutorialStepEnded
// finds this tutorial done. The event doesn't wait for the server's reply.
void TutorialManager::GuiTutorialDone(const std::string& id, const std::string& rewardSetId) {
    m_Data->SetTutorialValue(id, true);
    SendEndTutorial(id, rewardSetId);
    TutorialStepEnded.Raise(id);
}

// A tutorial whose flag is already set isn't reported again. TutorialEnded, however, is raised on
// each call made while all tutorials are complete, so its listeners must bear repeats.
void TutorialManager::EndGuiTutorialStep(const std::string& id, const std::string& rewardSetId) {
    if (!m_Data->GetTutorialValue(id)) GuiTutorialDone(id, rewardSetId);
    if (allTutorialsComplete()) {
        TutorialEnded.Raise();
    }
}

// Ends the menu half of a tutorial that goes on inside a campaign mission. The flag is set at
// once, but the server request and TutorialStepEnded wait until CheckPendingGuiTutorial sees that
// mission end. There is one waiting slot: a second tutorial passed here before then replaces the
// first. One whose flag is already set isn't queued.
void TutorialManager::EndGuiTutorialMenuPart(const std::string& id, float tutorialStartTime, int32_t missionId) {
    if (m_Data->GetTutorialValue(id)) return;
    m_GuiTutorialId = id;
    m_GuiTutorialMissionId = missionId;
    m_GuiTutorialStartTime = tutorialStartTime;
    m_Data->SetTutorialValue(id, true);
}

// Unlike GuiTutorialDone, this raises no TutorialStepEnded and names no reward set; a caller that
// wants the chain to go on uses FireEndGuiTutorialStep. It sends a request on every call, even if
// the flag was set before.
void TutorialManager::EndMenuTutorial(const std::string& id) {
    m_Data->SetTutorialValue(id, true);
    SendEndTutorial(id, {});
}

void TutorialManager::ClaimTutorialRewardsLocal() {
    if (m_RewardsClaimedLocal) return;
    // Guarded before the claims, so that a claim that raises an event which closes the screen claims nothing twice.
    m_RewardsClaimedLocal = true;
    // The second shared pointer keeps this list alive through the loop, even if a claim leads to
    // m_Rewards being given a new list.
    const auto rewards = m_Rewards;
    for (const auto& reward : *rewards)
        if (reward) reward->ClaimRewardLocally();
}

// An event goes to one site: Firebase by default, or the other one instead when vantorOnly is set.
void TutorialManager::PublishAnalytics(std::string name, AnalyticPairs values, bool vantorOnly) {
    eventAggregator().Publish(Engine::New<GeneralEventAnalytics::GeneralSessionAnalyticsData>(
        std::move(name), std::move(values), vantorOnly ? AnalyticSites::Vantor : AnalyticSites::Firebase));
}

// Reports one step twice, in full to the default site and with the step number alone to the other.
// The length runs from TutorialStarted, not from the previous step: with a start at 120 seconds
// and a step done at 131.5, it is 11.5.
void TutorialManager::TutorialStepCompleteAnalyticEvent(const std::string& tutorialId, int32_t stepNumber) {
    const double length = Engine::Time::unscaledTime() - m_TutorialStartTime;
    // Without a counter the three rates are sent as zero, so a zero can mean that nothing was
    // measured.
    auto counter = m_FpsModule ? m_FpsModule->GetCounter<Tarnwick::Core::FPSCounter>() : nullptr;
    const std::string fps = AnalyticsEventFormating::GetStructureFormat({
        {"min", counter ? counter->minimumFPS() : 0},
        {"average", counter ? counter->averageFPS() : 0},
        {"max", counter ? counter->maximumFPS() : 0},
    });
    // Sent as the enum's name instead of its number; without a performance manager the text is
    // empty.
    const std::string quality =
        m_PerformanceManager ? Engine::TypeOf<Quality>().EnumName(static_cast<int64_t>(m_PerformanceManager->quality()))
                             : std::string();
    // The resolution is one text with width first, so a 1920 by 1080 screen gives 1920,1080.
    PublishAnalytics("tutorial_step_complete", {{"tutorial_id", tutorialId},
                                                {"step_id", std::to_string(stepNumber)},
                                                {"length", FloatText(length)},
                                                {"fps", fps},
                                                {"quality", quality},
                                                {"device", Engine::Device::facts().model},
                                                {"resolution", std::to_string(Engine::Screen::width()) + "," +
                                                                   std::to_string(Engine::Screen::height())}});
    PublishAnalytics("tutorial_step_completed", {{"step_id", std::to_string(stepNumber)}}, true);
}

// The caller passes the start time, because a tutorial finished inside a mission began earlier in
// the menu, and m_TutorialStartTime belongs to the in-mission tutorials.
void TutorialManager::GuiTutorialStepCompleteAnalyticEvent(const std::string& tutorialId, float startTime) {
    PublishAnalytics("gui_tutorial_complete",
                     {{"tutorial_id", tutorialId}, {"length", FloatText(Engine::Time::unscaledTime() - startTime)}});
    // Depends on the flags, so the tutorial's own flag must be set before this call for the last
    // one to count as finishing them all.
    if (allTutorialsComplete()) PublishAnalytics("gui_tutorial_finished", {});
}

// The flow starts when the mission just finished is number 6 of world 1, district 1, on Normal.
// Mission 5, or number 6 on another difficulty, doesn't match, and neither does an event without a
// finished mission.
void TutorialManager::OnCampaignOpened(const Engine::Ref<NewCampaignMissionOpenedEvent>& opened) {
    const auto& finished = opened ? opened->finishedMission : Engine::Ref<CampaignMission>();
    const bool flow = finished && finished->worldNumber() == 1 && finished->districtNumber() == 1 &&
                      finished->displayNumber() == 6 &&
                      finished->activeDifficulty() == CampaignMissionBase::Difficulty::Normal;
    if (!flow) {
        // An opening that does not match ends a flow that still runs.
        if (m_IsSpecialMissionFlow) StopSpecialMissionFlow();
        return;
    }
    // A matching opening during a running flow changes nothing, so the flow isn't logged or
    // started twice.
    if (m_IsSpecialMissionFlow) return;
    m_IsSpecialMissionFlow = true;
    Engine::Log::Info("TutorialManager Special mission flow started (finished W1M6)");
    // m_ListeningToScreens records whether the handler is attached, which keeps it from being
    // added twice and tells StopSpecialMissionFlow and Dispose whether there is anything to
    // remove.
    if (m_GuiModule && !m_ListeningToScreens) {
        m_GuiModule->screenStateMachine.StateChanged.Add(this, &TutorialManager::OnScreenChanged);
        m_ListeningToScreens = true;
    }
}

// Ends the flow once the player reaches a screen outside kFlowScreens. A moment with no current
// screen doesn't count as leaving, so the flow survives the gap between two screens.
void TutorialManager::OnScreenChanged() {
    if (!m_IsSpecialMissionFlow || !m_GuiModule) return;
    auto screen = m_GuiModule->currentScreen();
    if (!screen) return;
    for (std::string_view name : kFlowScreens)
        if (IsA(*screen, name)) return;
    Engine::Log::Info("TutorialManager Special mission flow ended (opened {})", screen->gameObject().name());
    StopSpecialMissionFlow();
}

// Does nothing when no flow runs, so callers needn't check first and SpecialMissionFlowEnded isn't
// raised without a flow.
void TutorialManager::EndSpecialMissionFlow() {
    if (!m_IsSpecialMissionFlow) return;
    Engine::Log::Info("TutorialManager Special mission flow ended (API call)");
    StopSpecialMissionFlow();
}

// The shared end of all three ways out. State is reset and the screen handler removed before the
// event is raised, so a listener finds isSpecialMissionFlow() false and may let a new flow begin.
void TutorialManager::StopSpecialMissionFlow() {
    m_IsSpecialMissionFlow = false;
    if (m_ListeningToScreens && m_GuiModule)
        m_GuiModule->screenStateMachine.StateChanged.Remove(this, &TutorialManager::OnScreenChanged);
    m_ListeningToScreens = false;
    SpecialMissionFlowEnded.Raise();
}

}  // namespace Kelvo
