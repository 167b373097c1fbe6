/*
 * Keeps the player's operation packs in one data object that player-data replies reload, and turns
 * progress on them into server commands. An objective's change is applied on the device first and
 * then buffered as a command; an operation's claim sends a request of its own and waits for the
 * reply that carries the pack's next operation. InitAsync has to come before any reply, because it
 * creates the data object that ProcessPlayerData loads. Each change the data reports starts a
 * check in the awaiter, which is given StateChanged to tell listeners.
 */
#include "game/liveops/operations/OperationPacksManager.h"

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/liveops/operations/Operation.h"
#include "game/liveops/operations/OperationPack.h"
#include "game/model/data/progression/OperationPacksData.h"
#include "game/model/objectives/Objective.h"
#include "game/model/objectives/ObjectiveFactory.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/objectives/ClaimOperationAction.h"
#include "game/start/server/commands/objectives/ObjectiveCommands.h"
#include "game/start/updates/DataStateChangeAwaiter.h"

namespace Kelvo {

KELVO_REGISTER(OperationPacksManager);

namespace {

/// Where the server finds an objective: its raw index in its operation, which belongs to a pack.
ObjectivePlace PlaceOf(const Objective& objective) {
    // An objective whose owner is not an Operation still gets a place, with its index and two
    // empty ids; an operation without a pack leaves only the pack id empty.
    const auto operation = objective.owner().As<Operation>();
    const auto pack = operation ? operation->operationPack() : nullptr;
    return {objective.index(), operation ? operation->id() : std::string(), pack ? pack->packId() : std::string()};
}

}  // namespace

void OperationPacksManager::Construct(
    Engine::Ref<Engine::Container> container, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
    Engine::Ref<PlayerManager> playerManager, Engine::Ref<GameRewardParsing> parsing,
    Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations) {
    m_DiContainer = std::move(container);
    m_ServerModule = std::move(serverModule);
    m_PlayerManager = std::move(playerManager);
    m_Parsing = std::move(parsing);
    m_Configurations = std::move(configurations.value);
}

Engine::Task<> OperationPacksManager::InitAsync() {
    // The objectives of the packs report to this manager, whatever other owners bind.
    auto objectives = m_DiContainer->CreateChild();
    objectives->BindAs<IObjectiveManager>(Engine::Ref<OperationPacksManager>(this));
    m_Data = Engine::New<OperationPacksData>();
    // The services go in before the manager registers for replies, so no Load runs on data without
    // them. The manager is handed over weakly because it owns m_Data, and a strong reference back
    // would keep both alive.
    m_Data->SetServices({m_Parsing, Engine::New<ObjectiveFactory>(objectives), m_Configurations,
                         m_PlayerManager->serverTime(), Engine::Weak<OperationPacksManager>(this)});
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), PlayerManager::kDefaultOrder);
    m_DataStateChangeAwaiter = Engine::New<DataStateChangeAwaiter>(
        m_PlayerManager, eventAggregator(), m_Data.get(), [this] { return StateChanged(); }, "OperationPacksData");
    // Subscribed only after the awaiter exists, since the callback uses it without a check.
    disposables().Add(m_Data->Subscribe([this](OperationPacksData&) { m_DataStateChangeAwaiter->StartCheck(); }));
    co_await GameManager::InitAsync();
}

// Both members are still null if InitAsync never ran. The awaiter goes first because it was given
// a plain pointer to the data and a callback into this manager.
void OperationPacksManager::Dispose() {
    if (m_DataStateChangeAwaiter) m_DataStateChangeAwaiter->Dispose();
    if (m_Data) {
        m_Data->DisposePacks();
        m_Data->Dispose();
    }
    GameManager::Dispose();
}

void OperationPacksManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    if (reply && reply->playerData) m_Data->Load(reply->playerData->operationPacks);
}

// The local increment has to come first: the command reports the objective's state after it, not
// the step. If the step is 2 and takes the objective from 3 to 5, the value sent is 5, and the
// completed flag is read at that point too.
void OperationPacksManager::ObjectiveIncrement(const Engine::Ref<Objective>& objective, int32_t value) {
    objective->IncrementLocally(value);
    UpdateObjectiveCommand::Progress progress;
    progress.place = PlaceOf(*objective);
    progress.value = objective->current();
    progress.isCompleted = objective->isCompleted();
    progress.isClaimed = objective->isClaimed();
    progress.analyticName = objective->objectiveAnalyticName();
    progress.targetX = objective->targetX();
    progress.rewards = objective->record() ? objective->record()->rewards() : decltype(progress.rewards){};
    m_ServerModule->BufferAction(Engine::New<UpdateObjectiveCommand>(std::move(progress)));
    ObjectiveIncremented.Raise();
}

// The command carries only the objective's place, so index, operation id and pack id are all that
// tell the server which one was claimed.
void OperationPacksManager::ObjectiveClaim(const Engine::Ref<Objective>& objective) {
    objective->ClaimLocally();
    m_ServerModule->BufferAction(Engine::New<ClaimObjectiveCommand>(PlaceOf(*objective)));
    ObjectiveClaimed.Raise();
}

void OperationPacksManager::OperationClaim(Engine::Ref<Operation> operation, Engine::Ref<OperationPack> pack,
                                           bool isBonusRewards) {
    if (!operation || !pack) return;
    // The task is not awaited, so the caller goes on at once. The pack travels as a reference and
    // its id as a copy, which keeps both valid in the coroutine until the reply comes.
    ClaimAsync(pack, pack->packId(), operation->operationId(), isBonusRewards).Forget();
}

Engine::Task<> OperationPacksManager::ClaimAsync(Engine::Ref<OperationPack> pack, std::string packId,
                                                 int32_t operationId, bool isBonusRewards) {
    auto action = Engine::New<ClaimOperationAction>(packId, operationId, isBonusRewards);
    auto request = m_ServerModule->LoadRequest(
        Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    // Raised between taking the request and awaiting it, so listeners hear of the claim without
    // waiting for the server.
    OperationClaimed.Raise();
    co_await std::move(request);
    // A failed claim ends here with the event raised once and no new operation set; a successful
    // one raises it a second time below, even when the reply carries no operation and only the
    // error is logged.
    if (!action->isSuccess()) co_return;
    const auto& reply = action->serverResult();
    if (reply && reply->operationDataRaw)
        pack->SetNewActiveOperation(reply->operationDataRaw);
    else
        Engine::Log::Error("No new active operation was send for operation pack {}", packId);
    OperationClaimed.Raise();
}

Engine::Task<> OperationPacksManager::StateChanged() {
    m_Data->UnhookNotActiveOperations();
    OperationPackExpired.Raise();
    co_return;
}

// Empty until InitAsync has created the data. Keys are appended pack by pack without removing
// repeats, so a picture shared by two packs is listed twice.
std::vector<std::string> OperationPacksManager::GetDependencies() const {
    std::vector<std::string> keys;
    if (!m_Data) return keys;
    for (const auto& [id, pack] : m_Data->operationPacks())
        for (const std::string& key : pack->guiAssets()) keys.push_back(key);
    return keys;
}

}  // namespace Kelvo
