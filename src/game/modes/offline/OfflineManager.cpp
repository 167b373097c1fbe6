/*
 * Moves the game between the online and offline menus and carries the bucks earned offline to the
 * server. Going offline pauses server traffic, applies a local player record, swaps the menu
 * scenes and then starts a ping loop that tells whether the way back is open. Coming back first
 * settles the earned bucks in stored claims, then swaps the scenes and resumes the traffic. The
 * cached record holds the earnings, the open claim and the tutorial flag, and each change to them
 * is saved so that they outlast a restart.
 */
#include "game/modes/offline/OfflineManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Base64.h"
#include "engine/data/IdRandom.h"
#include "engine/net/Ping.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/scenes/SceneLoader.h"
#include "framework/server/accounts/PlayerLogin.h"
#include "framework/server/errors/ServerError.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/modes/offline/CampaignMissionOffline.h"
#include "game/modes/offline/OfflineEvents.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/launcher/Scenes.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/missionend/EndController.h"
#include "game/start/server/missions/MissionResults.h"

namespace Kelvo {

KELVO_REGISTER(OfflineManager);
KELVO_REGISTER(OfflineManager::OfflineCachedData);

using State = OfflineModeChangedEvent::State;

void OfflineManager::Construct(Engine::Ref<Tarnwick::Core::SceneLoader> sceneLoader,
                               Engine::Ref<PlayerManager> playerManager,
                               Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                               Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule,
                               Engine::Optional<Engine::Ref<EndController>> endController,
                               Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager) {
    m_SceneLoader = std::move(sceneLoader);
    m_PlayerManager = std::move(playerManager);
    m_ServerModule = std::move(serverModule);
    m_PersistenceModule = std::move(persistenceModule);
    // These two may be absent, so each use of them checks for null first.
    m_EndController = std::move(endController.value);
    m_TutorialManager = std::move(tutorialManager.value);
}

Engine::Task<> OfflineManager::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<EndGameProcessedEvent>(this, &OfflineManager::OnEndGameProcessed));
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &OfflineManager::OnPlayerData));
    if (m_TutorialManager) m_TutorialManager->TutorialEnded.Add(this, &OfflineManager::RememberTutorialsFinished);
    // An unreadable record must not stop the start: an empty one takes its place, with no
    // earnings, no open claim and the tutorial flag unset.
    try {
        m_CachedData = m_PersistenceModule->Load<OfflineCachedData>(kCachedDataKey);
    } catch (const std::exception& error) {
        Engine::Log::Error("OfflineManager: the stored offline record does not read: {}", error.what());
        m_CachedData = Engine::New<OfflineCachedData>();
    }
    co_return;
}

void OfflineManager::Dispose() {
    if (m_TutorialManager) m_TutorialManager->TutorialEnded.RemoveAll(this);
    // The ping routine runs detached and uses this object, so it has to be cancelled before the
    // members go.
    StopPingRoutine();
    GameManager::Dispose();
    // The data hub holds managers that hold this one.
    m_PlayerManager = {};
}

void OfflineManager::SaveCachedData() { m_PersistenceModule->Save(kCachedDataKey, *m_CachedData); }

void OfflineManager::RememberTutorialsFinished() {
    // The flag only ever goes from false to true, so a repeated call costs no second write.
    if (m_CachedData->allTutorialsFinished) return;
    m_CachedData->allTutorialsFinished = true;
    SaveCachedData();
}

// Arriving player data can show that the tutorials are complete without a tutorial ending in this
// session, so the flag is checked here too.
void OfflineManager::OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& /*action*/) {
    if (!m_CachedData->allTutorialsFinished && m_TutorialManager && m_TutorialManager->allTutorialsComplete())
        RememberTutorialsFinished();
}

void OfflineManager::OnEndGameProcessed(const Engine::Ref<EndGameProcessedEvent>& processed) {
    // The end controller restarts the refresh loop before it publishes, but offline there is nothing to refresh.
    if (processed->mission.As<CampaignMissionOffline>() && m_PlayerManager) m_PlayerManager->StopDataCheck();
}

bool OfflineManager::IsServerErrorViableForOfflineChange(const Engine::Ref<Tarnwick::Core::ServerError>& error) const {
    if (!error || !m_PlayerManager) return false;
    const auto login = m_PlayerManager->playerLoginInfo();
    return IsViable(error.get(), login.get(), m_CachedData->allTutorialsFinished);
}

// Works from its arguments alone. Three gates must all pass: a network error that may be retried,
// a registered player past the main tutorial, and all tutorials finished. A server error of
// another kind fails at the cast even if it can be retried.
bool OfflineManager::IsViable(const Tarnwick::Core::ServerError* error, const Tarnwick::Core::PlayerLoginInfo* login,
                              bool allTutorialsFinished) {
    if (!error || !dynamic_cast<const Tarnwick::Core::ServerNetworkError*>(error) || !error->canRetry()) return false;
    if (!login || !login->isAlreadyRegistered() || !login->mainTutorialFininshed) return false;
    return allTutorialsFinished;
}

void OfflineManager::AddOfflineSoftCurrency(int32_t amount) {
    // Zero and negative amounts are dropped, so this call can only raise the total.
    if (amount <= 0) return;
    m_CachedData->softCurrencyEarned += amount;
    SaveCachedData();
}

// Freezes the present earnings as a claim. With nothing earned it returns before an id is made, so
// a non-empty claimId means that a claim is open.
void OfflineManager::OpenClaim() {
    m_CachedData->claimAmount = std::max(0, m_CachedData->softCurrencyEarned);
    if (m_CachedData->claimAmount == 0) return;
    m_CachedData->claimId = Engine::Hex::Encode(Engine::IdRandom::Get(16));
    // Stored before it is sent: a game killed while waiting for the answer sends the same claim again.
    SaveCachedData();
}

void OfflineManager::SwitchToOfflineModeAsync() { SwitchToOffline().Forget(); }

// The order matters: the old ping loop and the data check stop first, then the local record is
// applied, and the scenes change last, so the offline menu opens on data that is already in place.
Engine::Task<> OfflineManager::SwitchToOffline() {
    m_CanSwitchOnline.SetValue(false);
    StopPingRoutine();
    // A fresh source is made here, and StartPingRoutine takes its token from it after the scene
    // switch.
    m_PingCancellation.emplace();
    m_ServerModule->RemoveUnprocessedActions();
    // Buffered commands stay stored on the device until the way back.
    m_ServerModule->requestBuffer()->Pause(true);
    m_PlayerManager->StopDataCheck();
    LoadOfflineData();
    co_await SwitchScenesAsync(true);
    // Started only now, so the way back stays closed until the offline menu is up and a ping has
    // succeeded.
    StartPingRoutine();
}

// Wraps the local record as a server result, so it passes through the same update as real player
// data. The event follows the update because its listeners, the offline campaign among them, build
// on the applied record.
void OfflineManager::LoadOfflineData() {
    auto result = Engine::New<Results::EndGameResult>();
    result->playerData = DatabasePlayerData::GetTestingData();
    m_PlayerManager->UpdatePlayerData(result);
    eventAggregator().Publish(Engine::New<OfflineDataLoadedEvent>());
}

Engine::Task<> OfflineManager::SwitchScenesAsync(bool toOffline) {
    eventAggregator().Publish(Engine::New<OfflineModeChangedEvent>(State::LoadingStarted, toOffline));
    const std::string online = Scenes::Key(Scenes::menuScene);
    const std::string offline = Scenes::Key(Scenes::menuSceneOffline);
    const std::string leave = toOffline ? online : offline;
    // Read before the first wait, as it decides between a plain load and a swap of scenes.
    const bool onlineMenuLoaded = static_cast<bool>(Tarnwick::Core::SceneLoader::FindLoaded(online));
    co_await Engine::Wait::NextFrame();
    if (toOffline && !onlineMenuLoaded) {
        // The game started without a connection: there is no online menu to leave.
        co_await m_SceneLoader->LoadScenesAsync({offline});
    } else {
        // The swap needs the scene it leaves to be loaded, so a switch asked for while that menu
        // is still loading waits here.
        co_await Engine::Wait::Until(
            [leave] { return static_cast<bool>(Tarnwick::Core::SceneLoader::FindLoaded(leave)); });
        co_await m_SceneLoader->SwitchScenes({leave}, {toOffline ? offline : online});
    }
    // Set before Finished is published, so listeners already read the new mode; during the whole
    // switch the old one is reported.
    m_IsActive = toOffline;
    eventAggregator().Publish(Engine::New<OfflineModeChangedEvent>(State::Finished, toOffline));
}

// Returns false as soon as one request fails. The scenes, the paused buffer and the ping loop are
// then left as they were, so the player stays offline and can try again.
Engine::Task<bool> OfflineManager::TryToSwitchToOnlineMode() {
    // Only what offline missions paid goes along: the offline wallet may since have been replaced by real data.
    eventAggregator().Publish(Engine::New<OfflineModeChangedEvent>(State::ConnectingServer, false));
    // A claim kept from a way back whose answer never came goes first, as it was; the bucks earned since follow
    // in a claim of their own.
    do {
        // Say 120 bucks were claimed without an answer and 50 more were earned since, making 170.
        // The open claim goes first with 120, which leaves 50; the next round opens a claim for
        // 50, and at 0 the loop ends.
        if (m_CachedData->claimId.empty()) OpenClaim();
        const int32_t claimed = m_CachedData->claimAmount;
        // With nothing to claim, -1 is passed and the request only fetches the player data.
        if (!co_await m_PlayerManager->GetPlayerDataAsync(claimed > 0 ? claimed : -1)) {
            eventAggregator().Publish(Engine::New<OfflineModeChangedEvent>(State::Failed, false));
            co_return false;
        }
        // The server has added them to the real wallet: they must never go a second time.
        m_CachedData->softCurrencyEarned = std::max(0, m_CachedData->softCurrencyEarned - claimed);
        // Clearing the id closes the claim, so the next round or the next way back opens a new
        // one. The lowered total and the closed claim are stored in one save.
        m_CachedData->claimId.clear();
        m_CachedData->claimAmount = 0;
        SaveCachedData();
    } while (m_CachedData->softCurrencyEarned > 0);
    if (m_EndController) m_EndController->Reset();
    co_await SwitchScenesAsync(false);
    // Commands held back since the switch may go out again only now that the claims are settled
    // and the online menu is loaded.
    m_ServerModule->requestBuffer()->Pause(false);
    StopPingRoutine();
    m_PlayerManager->StartNewDataCheck();
    co_return true;
}

// A set pingAddress wins over the server's own address; with neither the result is empty.
std::string OfflineManager::PingUrl() const {
    if (!pingAddress.empty()) return pingAddress;
    return m_ServerModule ? m_ServerModule->url() : std::string();
}

void OfflineManager::StartPingRoutine() {
    // Reuses the source that SwitchToOffline prepared, or makes one if there is none.
    if (!m_PingCancellation) m_PingCancellation.emplace();
    PingRoutine(m_PingCancellation->Token()).Forget();
}

// Can be called at any time, also twice in a row. Cancelling comes before the reset, because the
// running routine holds a token of this source and ends through it.
void OfflineManager::StopPingRoutine() {
    if (!m_PingCancellation) return;
    m_PingCancellation->Cancel();
    m_PingCancellation.reset();
}

// Pings, publishes the result, pauses and repeats until its token is cancelled. The token is its
// own copy, so a later source does not bring an old routine back.
Engine::Task<> OfflineManager::PingRoutine(Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        bool reached = false;
        {
            Engine::Ping ping(PingUrl(), kPingTimeoutSeconds);
            const double started = Engine::Time::time();
            try {
                // Ends on an answer, on the timeout or on cancellation. The ping is captured by
                // reference, which holds because it lives until the end of this block, after the
                // wait.
                co_await Engine::Wait::Until(
                    [&ping, started] {
                        return ping.isFinished() || Engine::Time::time() - started >= kPingTimeoutSeconds;
                    },
                    token);
            } catch (const Engine::TaskCanceled&) {
            }
            // A ping that ran into the timeout is not done and counts as not reached.
            reached = ping.isDone() && ping.time() > 0;
        }
        // A cancelled routine must leave before it writes, or its late result could reopen the way
        // back that SwitchToOffline has just closed.
        if (token.IsCancellationRequested()) co_return;
        m_CanSwitchOnline.SetValue(reached);
        try {
            // A cancelled pause falls through to the loop condition, which then ends the routine.
            co_await Engine::Wait::RealSeconds(kPingPauseSeconds, token);
        } catch (const Engine::TaskCanceled&) {
        }
    }
}

}  // namespace Kelvo
