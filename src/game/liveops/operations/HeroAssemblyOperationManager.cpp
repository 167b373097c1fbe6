/*
 * Ties the hero-assembly data to player-data replies, server commands and the events that
 * listeners hear. ProcessPlayerData refills m_Data from a reply, while OnPlayerDataLoaded, run by
 * a subscription, restarts the wait that leads to OperationEnded. Claims and the seen mark follow
 * one order: change the local data, send to the server, raise the event, so a listener already
 * finds the new state. InitAsync creates m_Data, so it has to run before replies, claims or the
 * seen mark are handled.
 */
#include "game/liveops/operations/HeroAssemblyOperationManager.h"

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/liveops/operations/ElementGauge.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/progression/HeroAssemblyOperationData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/claims/ClaimActions.h"
#include "game/start/server/commands/objectives/ObjectiveCommands.h"

namespace Kelvo {

KELVO_REGISTER(HeroAssemblyOperationManager);

void HeroAssemblyOperationManager::Construct(
    Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<PlayerManager> playerManager,
    Engine::Ref<GameRewardParsing> parsing, Engine::Ref<HeroManager> heroManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
    Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader) {
    m_ServerModule = std::move(serverModule);
    m_PlayerManager = std::move(playerManager);
    m_Parsing = std::move(parsing);
    m_HeroManager = std::move(heroManager);
    // Both optional services may be null from here on: the configurations are handed on to the
    // data as they are, and PreDownloadGuiAssets tests the loader.
    m_Configurations = std::move(configurations.value);
    m_AssetsLoader = std::move(assetsLoader.value);
}

Engine::Task<> HeroAssemblyOperationManager::InitAsync() {
    m_Data = Engine::New<HeroAssemblyOperationData>();
    // The services are set before the manager registers for replies, so the first Load finds them
    // in place. The manager goes in as a weak reference because it owns the data, and a strong one
    // back would keep both alive.
    m_Data->SetServices({m_Configurations, m_Parsing, m_HeroManager, m_PlayerManager->serverTime(),
                         Engine::Ref<Tarnwick::Core::EventAggregator>(&eventAggregator()),
                         Engine::Weak<HeroAssemblyOperationManager>(this)});
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(
        this, &HeroAssemblyOperationManager::OnPlayerDataLoaded));
    co_await GameManager::InitAsync();
}

void HeroAssemblyOperationManager::Dispose() {
    // Cancelling comes before the data is disposed, since the waiting loop reads m_Data each
    // frame. Both tests allow for a Dispose before InitAsync or with no wait started.
    if (m_CancellationTokenSource) m_CancellationTokenSource->Cancel();
    if (m_Data) m_Data->Dispose();
    GameManager::Dispose();
}

void HeroAssemblyOperationManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData) m_Data->Load(reply->playerData->heroAssemblyData);
}

Engine::Ref<GameReward> HeroAssemblyOperationManager::ClaimGaugeRewardAction(const Engine::Ref<ElementGauge>& gauge) {
    if (!gauge) return nullptr;
    auto reward = m_Data->ClaimGaugeRewardLocally(*gauge);
    // The command carries just the element, no amount. A null gauge has returned before this, with
    // nothing sent and no event raised.
    m_ServerModule->BufferAction(Engine::New<ClaimHeroAssemblyElementRewardCommand>(gauge->element()));
    GaugeRewardWasClaimed.Raise();
    return reward;
}

Engine::Ref<GameReward> HeroAssemblyOperationManager::ClaimGrandRewardAction(const Engine::Ref<ElementGauge>& gauge) {
    if (!gauge) return nullptr;
    auto reward = m_Data->ClaimGrandRewardLocally(gauge);
    auto action = Engine::New<ClaimHeroAssemblyGrandRewardAction>(m_Parsing, gauge->element());
    // The grand reward goes out as a request of its own, not through the buffer, and its element
    // tells which hero was chosen. Nothing awaits the answer, so the reward returns and the event
    // is raised without the server's result.
    m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()))
        .Forget();
    GrandRewardWasClaimed.Raise();
    return reward;
}

void HeroAssemblyOperationManager::SeenOperation() {
    // Repeated calls end here, so showing the operation again sends no second command.
    if (m_Data->wasSeen()) return;
    m_Data->SetSeen();
    m_ServerModule->BufferAction(Engine::New<HeroAssemblyShownCommand>());
    OperationWasSeen.Raise();
}

void HeroAssemblyOperationManager::UpdatedGauge(const ElementGauge& gauge) {
    // With 5 heroes required, a count of 4 raises nothing and a count of 5 raises the event. The
    // caller has to report only gauges that were not full before, or a sixth hero would raise it
    // again.
    if (gauge.isGaugeCompleted()) GaugeWasCompleted.Raise();
}

std::vector<std::string> HeroAssemblyOperationManager::GetDependencies() const {
    std::vector<std::string> keys;
    if (!m_Data || !m_Data->isActive()) return keys;
    // guiAssets returns a fresh vector by value, so its strings can be moved out without touching
    // the gauge.
    for (const auto& gauge : m_Data->guiSortedElementGauges())
        for (std::string& key : gauge->guiAssets()) keys.push_back(std::move(key));
    return keys;
}

Engine::Task<bool> HeroAssemblyOperationManager::PreDownloadGuiAssets() {
    // Without a loader there is nothing to fetch, and the caller is told to go on.
    if (!m_AssetsLoader) co_return true;
    auto args = Engine::New<Tarnwick::Core::DownloadArgs>();
    args->debugName = "all active operation packs";
    args->dialogText = "ID_DownloadRequiredToOpenGui";
    co_return co_await m_AssetsLoader->PreDownloadAndQueueAsync(GetDependencies(), args);
}

void HeroAssemblyOperationManager::OnPlayerDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    // An earlier wait is stopped before any of the returns below, so a reply that moves or removes
    // the end can't leave an old wait to announce it.
    if (m_CancellationTokenSource) m_CancellationTokenSource->Cancel();
    m_CancellationTokenSource.reset();
    // An end time below 1 means there is no end to wait for. Otherwise, with midnight 3600 s away,
    // an end in 1800 s starts a wait here, and one in 3600 s or more does not.
    if (!m_Data->isActive() || m_Data->raw().endTime < 1) return;
    const auto& clock = m_PlayerManager->serverTime();
    // An end after the coming midnight is checked by the reload of the next server day.
    if (!clock || m_Data->remainingSeconds() >= clock->timeTillMidnight()) return;
    Engine::Log::Info("HeroAssemblyOperationManager starting check for end. End in: {} s", m_Data->remainingSeconds());
    m_CancellationTokenSource.emplace();
    WaitForEnd(m_CancellationTokenSource->Token()).Forget();
}

Engine::Task<> HeroAssemblyOperationManager::WaitForEnd(Engine::CancellationToken token) {
    while (!token.IsCancellationRequested() && m_Data->remainingSeconds() >= 1) co_await Engine::Wait::NextFrame();
    // The loop stops either at the end or on cancellation, so the token is asked again to keep a
    // cancelled wait silent. An operation with less than 1 s left gets here without waiting a
    // frame.
    if (!token.IsCancellationRequested()) OperationEnded.Raise();
}

}  // namespace Kelvo
