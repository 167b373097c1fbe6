/*
 * Keeps a set of rating triggers, turns their events into the request for the in-game prompt, and
 * follows a visit to the store's page through the application's pauses. Each IGetDataServerAction
 * event rebuilds the triggers. RateAppAsync starts a visit and waits on m_WaitForMaximizing, which
 * OnApplicationPause completes from what m_Visit judges. The hasRatedBefore flag in m_Data gates
 * both the prompt and the widget.
 */
#include "game/menu/support/rating/StoreRatingManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/inject/Container.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/device/StoreRating.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/support/rating/RateUsTriggers.h"
#include "game/model/data/core/StoreRatingData.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/start/data/GetKelvoDataServerAction.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/inbox/InboxCommands.h"

namespace Kelvo {

KELVO_REGISTER(StoreRatingManager);

namespace {

constexpr int32_t kDataOrder = 100;

}  // namespace

void StoreRatingManager::Construct(Engine::Ref<Engine::Container> container, Engine::Ref<PlayerManager> playerManager,
                                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule) {
    m_Container = std::move(container);
    m_PlayerManager = std::move(playerManager);
    m_ServerModule = std::move(serverModule);
}

Engine::Task<> StoreRatingManager::InitAsync() {
    // Made before the manager registers for player data, because ProcessPlayerData drops a result
    // while m_Data is null.
    m_Data = Engine::New<StoreRatingData>();
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), kDataOrder);
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, [this](const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) { RebuildTriggers(); }));
    return GameManager::InitAsync();
}

void StoreRatingManager::Dispose() {
    GameManager::Dispose();
    DisposeTriggers();
    // An answer nobody can give any more ends its wait.
    if (m_WaitForMaximizing) m_WaitForMaximizing->TryCancel();
}

void StoreRatingManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) {
    if (result && result->playerData && m_Data) m_Data->Load(result->playerData->storeRating);
}

void StoreRatingManager::RebuildTriggers() {
    // The old triggers go first; left subscribed, they would fire beside the new ones, and one
    // unlock could ask for the prompt twice.
    DisposeTriggers();
    m_Triggers = {m_Container->Create<RateUsHeroCountTrigger>(), m_Container->Create<RateUsLevelTrigger>(),
                  m_Container->Create<RateUsInappBoughtTrigger>(), m_Container->Create<RateUsClaimEventTierTrigger>()};
    for (const auto& trigger : m_Triggers) trigger->TriggeredRateUs.Add(this, &StoreRatingManager::OnTriggered);
}

void StoreRatingManager::DisposeTriggers() {
    for (const auto& trigger : m_Triggers) {
        trigger->Dispose();
        trigger->TriggeredRateUs.Remove(this, &StoreRatingManager::OnTriggered);
    }
    m_Triggers.clear();
}

void StoreRatingManager::OnTriggered() {
    if (!showedRateUsDialogBefore()) ShowGuiRateUsDialog.Raise();
}

bool StoreRatingManager::showRateUsWidget() const {
    if (!m_Data || m_Data->hasRatedBefore() || m_Triggers.empty()) return false;
    for (const auto& trigger : m_Triggers)
        if (trigger->showWidget()) return true;
    return false;
}

// Missing data counts as shown, which holds the prompt back until InitAsync has created the data.
bool StoreRatingManager::showedRateUsDialogBefore() const { return !m_Data || m_Data->hasRatedBefore(); }

Engine::Task<bool> StoreRatingManager::RateAppAsync() {
    // A fresh visit also clears the background flag of the previous request, so an old pause
    // cannot count for this one.
    m_Visit = StoreVisit(Engine::Time::realtimeSinceStartup());
    // Only the newest request is answered; an earlier one still waiting ends unanswered.
    if (m_WaitForMaximizing) m_WaitForMaximizing->TryCancel();
    m_WaitForMaximizing.emplace();
    // Taken into a local because a later call replaces the completion in the member; this call
    // must wait on its own.
    auto answer = m_WaitForMaximizing->task();
    // Set at once, without waiting for the server or the visit's result, so prompt and widget stay
    // quiet even if the page never shows.
    if (m_Data) m_Data->hasRatedBefore(true);
    Engine::Log::Info("Requesting rate us: {}", m_Visit.requestedAt());
    Tarnwick::Core::StoreRating::ShowRateUsDialog();
    m_ServerModule->BufferAction(Engine::New<RateUsDialogShownCommand>());
    co_return co_await answer;
}

void StoreRatingManager::OnApplicationPause(bool paused) {
    const double now = Engine::Time::realtimeSinceStartup();
    Engine::Log::Info("OnApplicationPause {},time: {} & {} & {}", paused, now, m_Visit.requestedAt(),
                      m_Visit.backgroundInTime());
    if (paused) {
        Engine::Log::Info("OnApplicationPause minimizing: {}", now);
        const auto answer = m_Visit.Paused(now);
        // With a request at 10.0, a pause at 11.5 gives no answer and leaves the wait open for the
        // return; a pause at 12.5 completes it with false right away.
        if (answer && m_WaitForMaximizing) m_WaitForMaximizing->TryComplete(*answer);
        return;
    }
    const bool seen = m_Visit.Resumed();
    if (m_WaitForMaximizing) m_WaitForMaximizing->TryComplete(seen);
    Engine::Log::Info("OnApplicationPause maximizing: {}", now);
}

}  // namespace Kelvo
