/*
 * Implements the part that reward kinds share: amounts and ranges for display, sort orders, the
 * claim step and comparison by kind. A subclass constructor normally calls SetOrder, and
 * ClaimRewardLocally later marks the reward and hands over to the subclass's Apply. Type and param
 * are read from the server record, which the reward keeps.
 */
#include "game/model/rewards/GameReward.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/formatting/NumberFormatting.h"

namespace Kelvo {

KELVO_REGISTER(GameReward);

// The record must not be null. Its member is declared before the amounts, so it is already set
// when they read it. An amount of 0 means a range, taken from the record's minimum and maximum.
GameReward::GameReward(Engine::Ref<DatabaseReward> record)
    : m_SortOrderForGui(UNORDERED + ORDER_NUMBER_START),
      m_DatabaseReward(std::move(record)),
      m_Amount(m_DatabaseReward->amount),
      m_MinNumberForGui(m_Amount != 0 ? m_Amount : m_DatabaseReward->minAmount),
      m_MaxNumberForGui(m_Amount != 0 ? m_Amount : m_DatabaseReward->maxAmount) {}

// Order 9080 is stored as 1009080, or as 9080 for a first-time reward.
void GameReward::SetOrder(int32_t order) {
    m_Order = order;
    m_SortOrderForGui = m_IsFirstTimeReward ? order : order + ORDER_NUMBER_START;
}

std::string GameReward::ToString() const {
    return "Reward " + Engine::TypeOf<RewardType>().EnumName(static_cast<int64_t>(type())) + " with param: " + param() +
           " and amount: " + std::to_string(m_Amount);
}

void GameReward::ClaimRewardLocally() {
    if (m_Claimed) Engine::Log::Error("Reward was already claimed on client");
    m_Claimed = true;
    Apply();
}

void GameReward::UpdatePossibilitySortingNumber() {
    if (m_Order) {
        m_SortOrderForPossibilityGui = *m_Order;
        return;
    }
    m_SortOrderForPossibilityGui = m_IsFirstTimeReward ? UNORDERED : UNORDERED + ORDER_NUMBER_START;
}

// The comparisons make a repeated call harmless: true turns 1009080 into 9080, and a second true
// leaves 9080 alone.
void GameReward::SetFirstTimeReward(bool value) {
    m_IsFirstTimeReward = value;
    if (value && m_SortOrderForGui > ORDER_NUMBER_START) m_SortOrderForGui -= ORDER_NUMBER_START;
    if (!value && m_SortOrderForGui < ORDER_NUMBER_START) m_SortOrderForGui += ORDER_NUMBER_START;
}

std::string GameReward::rewardRange() const {
    using Tarnwick::Core::NumberFormatting;
    if (m_MinNumberForGui == m_MaxNumberForGui) return NumberFormatting::Format(m_MinNumberForGui);
    return NumberFormatting::Format(m_MinNumberForGui) + " - " + NumberFormatting::Format(m_MaxNumberForGui);
}

bool GameReward::IsSameType(const GameReward& other) const { return IsSameType(*other.m_DatabaseReward); }

// The test is one-sided: an empty param here matches any param of the same type, but not the other
// way round.
bool GameReward::IsSameType(const DatabaseReward& other) const {
    return type() == other.type && (param().empty() || param() == other.param);
}

bool GameReward::IsSameTypeAsAny(const std::vector<Engine::Ref<DatabaseReward>>& rewards) const {
    return std::any_of(rewards.begin(), rewards.end(),
                       [this](const auto& reward) { return reward && IsSameType(*reward); });
}

}  // namespace Kelvo
