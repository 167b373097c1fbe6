/*
 * Keeps one player's view of the alliance task cycle: the alliance's record, the player's record,
 * the tiers built over them and the objectives in the visible slots. The alliance record has to be
 * stored before the player's is loaded, because OnLoaded rebuilds the tiers from it and then
 * refills the slots. A claim frees one slot and refills from the same task list. The static
 * functions work on the records passed to them and not on the model, so commands can apply them to
 * whichever records they are given.
 */
#include "game/social/alliances/activities/tasks/AllianceTasksData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/objectives/Objective.h"
#include "game/model/objectives/ObjectiveFactory.h"
#include "game/model/records/alliances/AllianceTasksDataRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/tables/alliance/AllianceConstantsConfig.h"
#include "game/social/alliances/activities/tasks/AllianceTaskObjectiveData.h"
#include "game/social/alliances/activities/tasks/AllianceTasksTier.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AllianceTasksData);

namespace {

bool InAlliance(const AllianceTasksDataRaw* alliance) {
    if (alliance) return true;
    Engine::Log::Error("Player is not in alliance");
    return false;
}

// Gives null for an index out of range as well as for an empty entry, so callers have one test to
// make. The list keeps ownership.
PlayerAllianceTaskDataRaw* TaskAt(PlayerAllianceTasksDataRaw& player, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(player.tasks.size())) return nullptr;
    return player.tasks[static_cast<size_t>(index)].get();
}

}  // namespace

void AllianceTasksData::Construct(Engine::Ref<Engine::Container> container,
                                  Engine::Ref<ObjectiveFactory> objectiveFactory,
                                  Engine::Ref<PlayerManager> playerManager,
                                  Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations) {
    m_Container = std::move(container);
    m_ObjectiveFactory = std::move(objectiveFactory);
    m_PlayerManager = std::move(playerManager);
    m_Configurations = std::move(configurations);
}

// Without a server clock the time reads 0, and a cycle with a positive end date then never counts
// as ended.
double AllianceTasksData::now() const {
    return m_PlayerManager && m_PlayerManager->serverTime() ? m_PlayerManager->serverTime()->currentTimeStamp() : 0.0;
}

bool AllianceTasksData::shouldGetNewData() const {
    // The end second itself still belongs to the cycle: with an end date of 1000, a clock at
    // 1000.0 gives false and 1000.5 gives true.
    return m_AllianceDataRaw && now() > static_cast<double>(m_AllianceDataRaw->endDate);
}

Engine::DateTime AllianceTasksData::wholeCycleEndDate() const {
    return Engine::DateTime::FromSeconds(static_cast<double>(m_AllianceDataRaw ? m_AllianceDataRaw->endDate : 0));
}

int32_t AllianceTasksData::remainingSeconds() const {
    if (!m_AllianceDataRaw) return 0;
    // Fractions are cut towards zero and the result turns negative after the end: an end date of
    // 1000 gives 9 at 990.4 and -2 at 1002.5.
    return static_cast<int32_t>(std::trunc(static_cast<double>(m_AllianceDataRaw->endDate) - now()));
}

int32_t AllianceTasksData::remainingSecondsMoreTasks() const {
    return m_PlayerManager && m_PlayerManager->serverTime() ? m_PlayerManager->serverTime()->timeTillMidnight() : 0;
}

int64_t AllianceTasksData::currentPoints() const { return m_AllianceDataRaw ? m_AllianceDataRaw->totalPoints : 0; }

Engine::Ref<AllianceTasksTier> AllianceTasksData::actualTier() const {
    for (const auto& tier : m_Tiers)
        if (tier->currentState() != TaskTierState::Done) return tier;
    return {};
}

Engine::Ref<AllianceTasksTier> AllianceTasksData::topTier() const { return m_Tiers.empty() ? nullptr : m_Tiers.back(); }

void AllianceTasksData::OnLoaded() {
    DataAccessObject::OnLoaded();
    const auto table =
        m_Configurations ? m_Configurations->GetConfig<AllianceConstantsConfig>("AllianceConstantsConfig") : nullptr;
    const auto slots = table ? table->GetRow(AllianceConstantsConfig::Ids::allianceTasksSlotCount) : nullptr;
    // Without the table or its row there are no slots, and CreateOrAddTasks shows nothing.
    m_NumberOfVisibleTasks = slots ? slots->intValue() : 0;
    BuildTiers();
    // The old objectives must go before the refill: CreateOrAddTasks skips an index that is still
    // shown, so they would stay in their slots with the task records they were made with.
    DisposeTasks();
    CreateOrAddTasks();
}

void AllianceTasksData::BuildTiers() {
    // Cleared before the check, so a missing alliance record or definition leaves no tiers from an
    // earlier load.
    m_Tiers.clear();
    if (!m_AllianceDataRaw || !m_AllianceDataRaw->definition) return;
    const auto& definitions = m_AllianceDataRaw->definition->tiers;
    const auto count = static_cast<int32_t>(definitions.size());
    for (int32_t i = 0; i < count; ++i) {
        // An empty definition is skipped without closing the gap, because claims address tiers by
        // their place in the record: if the second of three is empty, the tiers keep indexes 0 and
        // 2.
        if (!definitions[static_cast<size_t>(i)]) continue;
        auto tier = m_Container->Create<AllianceTasksTier>();
        // The second number counts down as the index goes up: three definitions give 0 and 3, 1
        // and 2, 2 and 1. The tier gets this model weakly because the model already owns the tier.
        tier->Init(i, count - i, definitions[static_cast<size_t>(i)], m_RawData,
                   Engine::Weak<AllianceTasksData>(Engine::Ref<AllianceTasksData>(this)));
        m_Tiers.push_back(tier);
    }
}

void AllianceTasksData::DisposeTasks() {
    for (const auto& task : m_VisibleTasks) task->Dispose();
    m_VisibleTasks.clear();
}

bool AllianceTasksData::IsVisible(int32_t index) const {
    return std::any_of(m_VisibleTasks.begin(), m_VisibleTasks.end(),
                       [index](const Engine::Ref<Objective>& task) { return task->index() == index; });
}

void AllianceTasksData::CreateOrAddTasks() {
    const auto& tasks = rawData().tasks;
    for (int32_t i = 0; i < static_cast<int32_t>(tasks.size()); ++i) {
        // The scan starts at the first task each time and stops once the slots are full. With 3
        // slots and five tasks of which task 1 is claimed, it shows 0, 2 and 3; once 2 is claimed,
        // 4 joins 0 and 3.
        if (static_cast<int32_t>(m_VisibleTasks.size()) >= m_NumberOfVisibleTasks) break;
        const auto& task = tasks[static_cast<size_t>(i)];
        if (!task || task->claimed() || IsVisible(i)) continue;
        auto objective = m_ObjectiveFactory ? m_ObjectiveFactory->Create(task->task) : nullptr;
        // A task the factory cannot make takes up no slot; the next one in the list gets its
        // chance.
        if (!objective) {
            Engine::Log::Error("There is not objective with {} id", task->task);
            continue;
        }
        // The objective carries its index in the record, not its slot, since the commands use that
        // index to find the task again.
        objective->Init(task, Engine::Ref<AllianceTasksData>(this), Engine::New<AllianceTaskObjectiveData>(task), i);
        m_VisibleTasks.push_back(objective);
    }
    VisibleTasksChange.Raise();
}

void AllianceTasksData::ObjectiveClaim(const Engine::Ref<Objective>& claimObjective) {
    claimObjective->Dispose();
    // The record must already be marked as claimed, or the refill would find the task neither
    // claimed nor visible and show it again.
    std::erase(m_VisibleTasks, claimObjective);
    CreateOrAddTasks();
}

void AllianceTasksData::Clear() {
    DisposeTasks();
    m_Tiers.clear();
    m_AllianceDataRaw = nullptr;
    // An empty record replaces the old one, so points and the seen flag can still be read between
    // cycles.
    m_RawData = Engine::New<PlayerAllianceTasksDataRaw>();
    VisibleTasksChange.Raise();
}

void AllianceTasksData::Dispose() {
    DisposeTasks();
    DataAccessObject::Dispose();
}

bool AllianceTasksData::HasReward(const GameReward& specificReward) const {
    const auto same = [&](const Engine::Ref<GameReward>& reward) { return reward->IsSameType(specificReward); };
    // Tiers already done are left out here; claimed tasks need no such test, as they have left the
    // visible list.
    for (const auto& tier : m_Tiers)
        if (tier->currentState() != TaskTierState::Done &&
            std::any_of(tier->rewards().begin(), tier->rewards().end(), same))
            return true;
    return std::any_of(m_VisibleTasks.begin(), m_VisibleTasks.end(),
                       [&](const Engine::Ref<Objective>& task) { return task->ContainsReward(specificReward); });
}

void AllianceTasksData::AddPointsLocally(int32_t amount, AllianceTasksDataRaw* alliance,
                                         PlayerAllianceTasksDataRaw& player) {
    if (!InAlliance(alliance)) return;
    alliance->totalPoints += amount;
    player.points += amount;
}

void AllianceTasksData::ClaimTaskLocally(int32_t index, AllianceTasksDataRaw* alliance,
                                         PlayerAllianceTasksDataRaw& player) {
    if (!InAlliance(alliance)) return;
    if (auto* task = TaskAt(player, index)) task->SetClaimed(true);
}

void AllianceTasksData::IncrementTaskLocally(int32_t index, int32_t points, AllianceTasksDataRaw* alliance,
                                             PlayerAllianceTasksDataRaw& player) {
    if (!InAlliance(alliance)) return;
    if (auto* task = TaskAt(player, index)) task->SetCurrent(task->current() + points);
}

void AllianceTasksData::ClaimTierLocally(int32_t index, AllianceTasksDataRaw* alliance,
                                         PlayerAllianceTasksDataRaw& player) {
    if (!InAlliance(alliance)) return;
    auto& tiers = player.tiers;
    // An index equal to the size is allowed and adds the next entry, while a larger one is
    // ignored: with two entries, 2 appends a third and 3 does nothing. Tiers without an entry yet
    // must therefore be claimed in order.
    if (index < 0 || index > static_cast<int32_t>(tiers.size())) return;
    if (index == static_cast<int32_t>(tiers.size())) tiers.push_back(Engine::New<PlayerAllianceTaskTierDataRaw>());
    tiers[static_cast<size_t>(index)]->claimed = true;
}

}  // namespace Kelvo::Alliances
