/*
 * Leads one operation through its phases: objectives, then rewards, then the bonus if there is
 * one. The phase is not stored but worked out in currentState from the raw record's two claimed
 * flags and the objectives' own claims. Claim sets one of those flags and passes the operation to
 * the packs manager. The reward searches look at the rewards of the running phase and at the
 * objectives. CreateObjectives has to follow construction, because an empty objective list counts
 * as fully claimed.
 */
#include "game/liveops/operations/Operation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StableSort.h"
#include "game/liveops/operations/OperationPack.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/model/objectives/Objective.h"
#include "game/model/objectives/ObjectiveFactory.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

namespace {

// A reward of another kind casts to null and so doesn't match, whatever its parameter.
bool IsCardOf(const Engine::Ref<GameReward>& reward, const std::string& cardId) {
    const auto card = reward.As<GameRewardCard>();
    return card && card->param() == cardId;
}

}  // namespace

Operation::Operation(Engine::Ref<OperationDataRaw> raw, Engine::Weak<OperationPack> pack, OperationServices services)
    : m_OperationDataRaw(std::move(raw)), m_Pack(std::move(pack)), m_Services(std::move(services)) {
    const auto& parsing = *m_Services.parsing;
    // The raw rewards may be absent and are then passed as null, while the bonus list is always
    // there and may be empty. An empty m_BonusRewards means that the operation has no bonus phase.
    const auto rewards = m_OperationDataRaw->rewards ? &*m_OperationDataRaw->rewards : nullptr;
    m_Rewards = parsing.ConvertToGameRewards(rewards, GameRewardParsing::SortFirstPlayerXp, false);
    m_BonusRewards =
        parsing.ConvertToGameRewards(&m_OperationDataRaw->bonusRewards, GameRewardParsing::SortFirstPlayerXp, false);
}

void Operation::CreateObjectives() {
    const Engine::Ref<IObjectiveOwner> owner = Engine::Ref<Operation>(this).As<IObjectiveOwner>();
    const auto& records = m_OperationDataRaw->objectives;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!records[i] || !m_Services.objectives) continue;
        // An unknown kind takes no place: the others keep the index of their raw position, which the server reads.
        auto objective = m_Services.objectives->Create(records[i]->objectiveType);
        if (!objective) continue;
        // With three records of which the second is of an unknown kind, the list holds two
        // objectives, with the indexes 0 and 2.
        objective->Init(records[i].As<IObjectiveData>(), owner, nullptr, static_cast<int32_t>(i));
        m_Objectives.push_back(std::move(objective));
    }
}

int32_t Operation::operationId() const { return m_OperationDataRaw->operationId; }

std::string Operation::packId() const {
    // The pack is held weakly, so it may be gone; the id is then empty, which the log lines
    // accept.
    const auto pack = m_Pack.Lock();
    return pack ? pack->packId() : std::string();
}

bool Operation::isCompleted() const {
    return std::ranges::all_of(m_Objectives, [](const auto& objective) { return objective->isCompleted(); });
}

bool Operation::AllObjectivesClaimed() const {
    return std::ranges::all_of(m_Objectives, [](const auto& objective) { return objective->isClaimed(); });
}

int32_t Operation::stars() const {
    // Counts claimed objectives, not merely completed ones: three completed with two claimed give
    // 2 stars.
    return static_cast<int32_t>(
        std::ranges::count_if(m_Objectives, [](const auto& objective) { return objective->isClaimed(); }));
}

// Stays true once the bonus itself is claimed, so phaseRewards doesn't fall back to the first
// rewards.
bool Operation::isBonus() const { return !m_BonusRewards.empty() && m_OperationDataRaw->claimed; }

Operation::State Operation::currentState() const {
    // With a bonus, the first claim leads from Claimable to Claimable again, now for the bonus,
    // and the second to Claimed. Without one, the first claim already gives Claimed. The flags are
    // asked before the objectives, so a claimed operation never drops back to InProgress.
    if (!m_BonusRewards.empty() && m_OperationDataRaw->claimed)
        return m_OperationDataRaw->claimedBonusRewards ? State::Claimed : State::Claimable;
    if (m_OperationDataRaw->claimed) return State::Claimed;
    return AllObjectivesClaimed() ? State::Claimable : State::InProgress;
}

Engine::Ref<GameReward> Operation::topReward() const {
    // The top reward is the first in the order that the parsing gave the list in the constructor.
    if (!m_Rewards.empty()) return m_Rewards.front();
    Engine::Log::Error("Operation {} from \"{}\" has no top reward", operationId(), packId());
    return nullptr;
}

Engine::Ref<GameReward> Operation::bonusTopReward() const {
    if (!m_BonusRewards.empty()) return m_BonusRewards.front();
    Engine::Log::Error("Operation {} from \"{}\" has no bonus top reward", operationId(), packId());
    return nullptr;
}

void Operation::Claim() {
    // The phase is read before a flag changes: setting claimed makes isBonus true for an operation
    // with a bonus, and the manager would take the first claim for the bonus claim.
    const bool bonus = isBonus();
    if (bonus)
        m_OperationDataRaw->claimedBonusRewards = true;
    else
        m_OperationDataRaw->claimed = true;
    const auto manager = m_Services.manager.Lock();
    if (manager) manager->OperationClaim(Engine::Ref<Operation>(this), m_Pack.Lock(), bonus);
}

std::vector<Engine::Ref<Objective>>& Operation::GetSortedObjectives() {
    // This reorders the list that objectives() shows, so a place in it no longer matches the raw
    // position; the index given at Init does. Stable sorting keeps objectives with equal numbers
    // from swapping places between calls.
    Engine::StableSort(m_Objectives.begin(), m_Objectives.end(),
                       [](const auto& a, const auto& b) { return a->sortingNumber() < b->sortingNumber(); });
    return m_Objectives;
}

bool Operation::ContainCardReward(const std::string& cardId) const {
    // A claimed operation has nothing left to give. Before that, phaseRewards leaves a bonus still
    // to come out of the search until the first rewards are claimed.
    if (isClaimed()) return false;
    if (std::ranges::any_of(phaseRewards(), [&](const auto& reward) { return IsCardOf(reward, cardId); })) return true;
    return std::ranges::any_of(m_Objectives,
                               [&](const auto& objective) { return objective->ContainCardReward(cardId); });
}

bool Operation::ContainsReward(const GameReward& reward) const {
    if (isClaimed()) return false;
    if (std::ranges::any_of(phaseRewards(), [&](const auto& own) { return own && own->IsSameType(reward); }))
        return true;
    return std::ranges::any_of(m_Objectives, [&](const auto& objective) { return objective->ContainsReward(reward); });
}

void Operation::Dispose() {
    for (const auto& objective : m_Objectives) objective->Dispose();
}

void Operation::Release() {
    // Counting ends before the list is cleared, so an objective that someone else still holds has
    // stopped too.
    Dispose();
    // The objectives name the operation as their owner: letting them go ends the circle.
    m_Objectives.clear();
}

}  // namespace Kelvo
