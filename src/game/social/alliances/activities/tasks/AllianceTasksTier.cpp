/*
 * Works out what one reward tier asks for, how far the alliance has come and whether the player
 * has taken it. Init binds the definition, the player's record and the alliance's data, then
 * parses the rewards once. The getters read the bound records anew on each call, so a changed
 * total or claim shows without another Init. Init has to come first, with a definition and a
 * record that are not null.
 */
#include "game/social/alliances/activities/tasks/AllianceTasksTier.h"

#include <algorithm>

#include "engine/data/JsonSerializer.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/records/alliances/AllianceTasksDataRaw.h"
#include "game/model/records/alliances/PlayerAllianceTasksDataRaw.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/alliance/AllianceTasksRewardsSets.h"
#include "game/social/alliances/activities/tasks/AllianceTasksData.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AllianceTasksTier);

void AllianceTasksTier::Construct(Engine::Ref<GameRewardParsing> rewardParsing,
                                  Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations) {
    m_RewardParsing = std::move(rewardParsing);
    m_Configurations = std::move(configurations);
}

void AllianceTasksTier::Init(int32_t index, int32_t tierNumber, Engine::Ref<AllianceTasksTierDefinition> definition,
                             Engine::Ref<PlayerAllianceTasksDataRaw> playerRecord,
                             Engine::Weak<AllianceTasksData> data) {
    m_Index = index;
    m_TierNumber = tierNumber;
    m_Definition = std::move(definition);
    m_PlayerRecord = std::move(playerRecord);
    m_Data = std::move(data);
    // Pads the list up to this tier's index: with m_Index 2 and one entry, two are added. Entries
    // already there keep their claimed flags.
    auto& tiers = m_PlayerRecord->tiers;
    while (static_cast<int32_t>(tiers.size()) <= m_Index) tiers.push_back(Engine::New<PlayerAllianceTaskTierDataRaw>());
    TakeRewards();
}

void AllianceTasksTier::TakeRewards() {
    // Cleared first, so a missing table, row, reward text or parser leaves the tier with no
    // rewards instead of the previous ones.
    m_Rewards.clear();
    const auto table =
        m_Configurations ? m_Configurations->GetConfig<AllianceTasksRewardsSets>("AllianceTasksRewardsSets") : nullptr;
    const auto row = table ? table->GetRow(m_Definition->rewards) : nullptr;
    if (!row || row->rewards().empty() || !m_RewardParsing) return;
    const auto records = Engine::JsonSerializer::FromText<std::vector<Engine::Ref<DatabaseReward>>>(row->rewards());
    m_Rewards = m_RewardParsing->ConvertToGameRewards(&records, {}, false);
}

int32_t AllianceTasksTier::requiredPoints() const { return m_Definition->points; }

int32_t AllianceTasksTier::playerContributionThreshold() const { return m_Definition->playerThreshold; }

int32_t AllianceTasksTier::playerPoints() const { return m_PlayerRecord->points; }

int32_t AllianceTasksTier::actualAlliancePoints() const {
    const auto data = m_Data.Lock();
    const auto& alliance = data ? data->allianceRecord() : nullptr;
    const int64_t total = alliance ? alliance->totalPoints : 0;
    // Capped at the requirement, so a total of 730 against 500 reads as 500. The inner max keeps
    // clamp's upper bound from falling below its lower one when the requirement is negative.
    return static_cast<int32_t>(std::clamp<int64_t>(total, 0, std::max(requiredPoints(), 0)));
}

float AllianceTasksTier::pointsProgress() const {
    // A tier that asks for nothing is reached.
    if (requiredPoints() <= 0) return 1.0f;
    return std::clamp(static_cast<float>(actualAlliancePoints()) / static_cast<float>(requiredPoints()), 0.0f, 1.0f);
}

// Positive only below the threshold: 30 needed and 12 earned gives 18, while 45 earned gives -15.
int32_t AllianceTasksTier::missingPoints() const { return playerContributionThreshold() - playerPoints(); }

bool AllianceTasksTier::hasPlayerClaimedIt() const {
    const auto& tiers = m_PlayerRecord->tiers;
    return m_Index < static_cast<int32_t>(tiers.size()) && tiers[m_Index] && tiers[m_Index]->claimed;
}

bool AllianceTasksTier::isLowContribution() const { return playerPoints() < playerContributionThreshold(); }

// Weighs only the alliance's total and the claimed flag; currentState adds the member's own
// threshold.
bool AllianceTasksTier::canBeClaimed() const {
    return actualAlliancePoints() >= requiredPoints() && !hasPlayerClaimedIt();
}

// The claimed flag is tested first, so a claimed tier stays Done whatever the totals are. With 100
// alliance points required, a threshold of 20 and a total of 150, 12 own points give
// LowContribution and 20 give Claim.
TaskTierState AllianceTasksTier::currentState() const {
    if (hasPlayerClaimedIt()) return TaskTierState::Done;
    if (canBeClaimed()) return isLowContribution() ? TaskTierState::LowContribution : TaskTierState::Claim;
    return TaskTierState::Progress;
}

}  // namespace Kelvo::Alliances
