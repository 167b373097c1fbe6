/*
 * Turns one sheet row into a step of the pack: it parses the normal or the bonus reward text,
 * converts the records to game rewards and keeps the first. The row stays referenced because
 * number reads the operation id from it on demand.
 */
#include "game/liveops/operations/ConfigOperation.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/promotions/OperationPackConfig.h"

namespace Kelvo {

namespace {

std::vector<Engine::Ref<DatabaseReward>> ReadRewards(const std::string& text) {
    // An empty column is an ordinary case; it leaves here so that it is not parsed and logged as
    // an error.
    if (text.empty()) return {};
    try {
        return Engine::JsonSerializer::FromText<std::vector<Engine::Ref<DatabaseReward>>>(text);
    } catch (const std::exception& error) {
        // Unreadable text costs the step its rewards, not its construction: the empty list leaves
        // m_TopReward null.
        Engine::Log::Error("ConfigOperation cannot read rewards {}: {}", text, error.what());
        return {};
    }
}

}  // namespace

ConfigOperation::ConfigOperation(Engine::Ref<OperationPackConfigRow> row, bool isBonusReward,
                                 const GameRewardParsing& parsing)
    : m_OperationPackConfigRow(std::move(row)), m_IsBonusReward(isBonusReward) {
    // Reads the member because the row parameter was moved from in the initialiser list and is now
    // empty.
    const auto records =
        ReadRewards(m_IsBonusReward ? m_OperationPackConfigRow->bonusRewards() : m_OperationPackConfigRow->rewards());
    const auto rewards = parsing.ConvertToGameRewards(&records, nullptr, false);
    if (!rewards.empty()) m_TopReward = rewards.front();
}

int32_t ConfigOperation::number() const { return m_OperationPackConfigRow->operationId(); }

// Counts characters without parsing: "[]" has 2 and gives false, "[1]" has 3 and gives true.
bool ConfigOperation::HasBonus(const OperationPackConfigRow& row) { return row.bonusRewards().size() >= 3; }

}  // namespace Kelvo
