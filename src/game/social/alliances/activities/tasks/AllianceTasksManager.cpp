/*
 * Links the task objectives, the alliance command buffer and the server's replies to one
 * AllianceTasksData model. Replies enter through ProcessPlayerData, which stores the alliance's
 * record and then loads the player's. Progress and claims come back from the objectives, go out as
 * buffered commands that also change the records, and are then announced through events. InitAsync
 * has to run first, since it creates the model that the other methods use.
 */
#include "game/social/alliances/activities/tasks/AllianceTasksManager.h"

#include "engine/inject/Container.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/objectives/Objective.h"
#include "game/model/objectives/ObjectiveFactory.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameReward.h"
#include "game/social/alliances/activities/tasks/AllianceTasksCommands.h"
#include "game/social/alliances/activities/tasks/AllianceTasksData.h"
#include "game/social/alliances/activities/tasks/AllianceTasksTier.h"
#include "game/social/alliances/commands/AllianceCommandsBuffer.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/start/data/GetKelvoDataResult.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/updates/BackgroundDataUpdater.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AllianceTasksManager);

namespace {

constexpr int32_t kDataOrder = 101;

}  // namespace

void AllianceTasksManager::Construct(Engine::Ref<Engine::Container> container,
                                     Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                                     Engine::Ref<PlayerManager> playerManager,
                                     Engine::Ref<AllianceManager> allianceManager,
                                     Engine::Ref<AllianceCommandsBuffer> allianceCommandsBuffer) {
    m_Container = std::move(container);
    m_ServerModule = std::move(serverModule);
    m_PlayerManager = std::move(playerManager);
    m_AllianceManager = std::move(allianceManager);
    m_CommandsBuffer = std::move(allianceCommandsBuffer);
}

Engine::Task<> AllianceTasksManager::InitAsync() {
    co_await GameManager::InitAsync();
    // The task objectives report to this manager: their kinds are made in a container that says so.
    m_TaskKinds = m_Container->CreateChild();
    m_TaskKinds->BindAs<IObjectiveManager>(Engine::Ref<AllianceTasksManager>(this));
    m_TaskKinds->Bind(Engine::New<ObjectiveFactory>(m_TaskKinds));
    // Created after both bindings, so that the container can hand the model the factory that makes
    // this manager's objectives.
    m_Data = m_TaskKinds->Create<AllianceTasksData>();
    // Registered once the model exists, because ProcessPlayerData uses it without a check.
    m_PlayerManager->AddDataObject(Engine::Ref<IKelvoDataManager>(this), kDataOrder);
    if (m_AllianceManager && m_AllianceManager->data())
        m_AllianceManager->data()->LeftAlliance.Add(this, &AllianceTasksManager::OnLeftAlliance);
    m_DataUpdater = Engine::New<BackgroundDataUpdater>(m_PlayerManager, eventAggregator(), m_Data.get(),
                                                       [this] { return GetNewAllianceData(); });
}

void AllianceTasksManager::Dispose() {
    // The updater reads the model through a plain pointer: it goes first.
    if (m_DataUpdater) m_DataUpdater->Dispose();
    // Unsubscribed before the model is disposed, so that leaving an alliance can no longer reach
    // Clear on it.
    if (m_AllianceManager && m_AllianceManager->data()) m_AllianceManager->data()->LeftAlliance.RemoveAll(this);
    if (m_Data) m_Data->Dispose();
    if (m_TaskKinds) m_TaskKinds->UnbindAll();
    m_TaskKinds = {};
    GameManager::Dispose();
    m_PlayerManager = {};
}

void AllianceTasksManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) {
    // A reply without an alliance leaves the model as it was; OnLeftAlliance is what empties it.
    if (!reply || !reply->alliance) return;
    const auto& record = reply->playerData ? reply->playerData->alliancePlayerData : nullptr;
    // The commands change the records the command buffer keeps, which come in pairs: an alliance without the
    // player's record beside it would be one the claims no longer reach.
    if (!record) return;
    // This comes before the player's record, whose load rebuilds the tiers from the alliance
    // record held at that moment. A reply without alliance tasks keeps the earlier one.
    if (reply->alliance->tasks) m_Data->LoadAllianceData(reply->alliance->tasks);
    m_Data->Load(record->tasksData);
}

void AllianceTasksManager::ObjectiveIncrement(const Engine::Ref<Objective>& objective, int32_t value) {
    // The command reads the progress before the increment when it is built, and performing it
    // raises the count in the record, so nothing is added here.
    m_CommandsBuffer->BufferAndPerformCommand(Engine::New<UpdateAllianceTaskCommand>(objective, value));
    ObjectiveIncremented.Raise();
}

void AllianceTasksManager::ObjectiveClaim(const Engine::Ref<Objective>& objective) {
    // The order matters: the command reads the objective and marks its task as claimed, and then
    // the model disposes the objective and refills the slot. The other way round, the claimed task
    // could return to the freed slot.
    m_CommandsBuffer->BufferAndPerformCommand(Engine::New<ClaimAllianceTaskCommand>(objective));
    m_Data->ObjectiveClaim(objective);
    ObjectiveClaimed.Raise();
}

void AllianceTasksManager::ClaimTier(const Engine::Ref<AllianceTasksTier>& tier, bool fireGuiUpdate) {
    m_CommandsBuffer->BufferAndPerformCommand(Engine::New<ClaimAllianceTasksTierCommand>(tier));
    // ClaimTiers passes false, so that a claim of several tiers raises one event at its end and
    // not one for each tier.
    if (fireGuiUpdate) TierClaimed.Raise(tier);
}

AllianceTasksManager::Rewards AllianceTasksManager::ClaimTiers() {
    Rewards rewards;
    for (const auto& tier : m_Data->tiers()) {
        // Tiers already done or not yet reached are passed over: if the first is done and the next
        // two can be claimed, the result holds the rewards of the second followed by those of the
        // third.
        if (tier->currentState() != TaskTierState::Claim) continue;
        rewards.insert(rewards.end(), tier->rewards().begin(), tier->rewards().end());
        ClaimTier(tier, false);
    }
    // Raised even when no tier could be claimed, so listeners must accept an empty tier.
    TierClaimed.Raise(nullptr);
    return rewards;
}

void AllianceTasksManager::SetCycleSeen() {
    // The flag is set by hand because the seen command has no Perform of its own; it goes through
    // the server module and not the alliance buffer.
    m_Data->SetSeenClientNewCycle();
    m_ServerModule->BufferAction(Engine::New<AllianceTasksSeenCommand>());
}

int32_t AllianceTasksManager::notificationCount() const {
    // The badge may ask before InitAsync has made the model. Afterwards two claimable tasks and
    // one claimable tier give 3.
    if (!m_Data) return 0;
    int32_t count = 0;
    for (const auto& task : m_Data->visibleTasks())
        if (task->state() == Objective::State::Claimable) ++count;
    for (const auto& tier : m_Data->tiers())
        if (tier->currentState() == TaskTierState::Claim) ++count;
    return count;
}

Engine::Task<> AllianceTasksManager::GetNewAllianceData() {
    // The fetch is only scheduled, so this task ends without waiting for the new alliance data.
    if (m_AllianceManager) m_AllianceManager->ScheduleFetchingNewAllianceData();
    co_return;
}

void AllianceTasksManager::OnLeftAlliance(bool, const std::optional<std::string>&) {
    // The old cycle's tasks count no more: their indexes would land on the next alliance's tasks.
    m_Data->Clear();
}

}  // namespace Kelvo::Alliances
