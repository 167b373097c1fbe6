/*
 * Plays a mission several times at once without running it: charges the cost, rolls the rewards,
 * claims them locally, buffers a command for the server and publishes an event. One rolled list
 * feeds both the local claim and the command, so every change to it has to come before the two.
 * The steps run in that order, and the event goes out last.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/tables/missions/RewardSets.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/missions/MissionCommands.h"

namespace Kelvo {

namespace {

/// Raises a reward of a kind (and param) in the roll to at least `least`, adding it when the roll has none.
void AtLeast(std::vector<Engine::Ref<DatabaseReward>>& rolled, RewardType type, const std::string& param,
             int32_t least) {
    // A minimum of zero or less asks for nothing, so no empty reward is added.
    if (least <= 0) return;
    for (const auto& reward : rolled)
        if (reward && reward->type == type && reward->param == param) {
            // Changes the shared reward in place and stops at the first match. With a minimum of
            // 10, a rolled 4 becomes 10 and a rolled 15 stays.
            reward->amount = std::max(reward->amount, least);
            return;
        }
    auto added = Engine::New<DatabaseReward>();
    added->type = type;
    added->param = param;
    added->amount = least;
    rolled.push_back(added);
}

}  // namespace

void CampaignManager::QuickPlayMission(Engine::Ref<CampaignMission> mission, int32_t count, bool isAdReward,
                                       bool isTutorial, const std::string& requiredCard, int32_t minCardCount,
                                       int32_t minBucks) {
    if (!mission || count < 1) return;
    m_CurrentCampaign = mission;
    const bool hard = m_Difficulty == Difficulty::Hard;
    // Worked out even when no tickets are spent, because the command carries the price in every
    // case.
    const int32_t ticketPrice = hard ? hardDifficultyQuickWinCost() : normalDifficultyQuickWinCost();
    // An ad win costs nothing and leaves the daily Hard count alone. A tutorial win is free of
    // energy and tickets but still reaches the Hard count below. Otherwise 3 wins at 12 energy and
    // 1 ticket take 36 energy and 3 tickets.
    if (!isAdReward) {
        if (!isTutorial) {
            if (m_EnergyManager)
                m_EnergyManager->SpendEnergy(count * (hard ? mission->hardModeEnergyCost() : mission->energyCost()));
            if (m_Wallet && m_Wallet->data())
                m_Wallet->data()->SpendCurrency(CurrencyType::QuickWinTicket, count * ticketPrice,
                                                TransactionTag::None);
        }
        if (hard && mission->hasHardLimit()) m_Data->SetHardCampaignLimit(mission->missionId(), count);
    }
    // All wins are rolled in one call from the regular set, without first-win rewards. If the
    // mission has no row the list stays empty, and the claim, command and event still follow.
    std::vector<Engine::Ref<DatabaseReward>> rolled;
    if (const auto row = mission->GetRewardSetsRow(m_Difficulty))
        rolled = GameRewardParsing::GetRewards(*row, count, Engine::Random::Shared());
    // Both minimums depend on a required card being named; without one minBucks has no effect
    // either.
    if (isTutorial && !requiredCard.empty()) {
        AtLeast(rolled, RewardType::Card, requiredCard, minCardCount);
        AtLeast(rolled, RewardType::Soft, "", minBucks);
    }
    m_LastCampaignRewards = std::make_shared<std::vector<Engine::Ref<GameReward>>>(
        m_RewardParsing ? m_RewardParsing->ConvertToGameRewards(&rolled, &GameRewardParsing::SortFirstPlayerXp, false)
                        : std::vector<Engine::Ref<GameReward>>{});
    // Lowered for the new list before the claim, so the state of an earlier play does not carry
    // over.
    m_LastCampaignRewardsClaimedLocal = false;
    ClaimLastCampaignRewardsLocal();
    if (m_ServerModule) {
        // Stays 0 when no server time is known. Fractions are cut to whole units: 1700.9 is sent
        // as 1700.
        int64_t time = 0;
        if (m_PlayerManager && m_PlayerManager->serverTime())
            time = static_cast<int64_t>(std::floor(m_PlayerManager->serverTime()->currentTimeStamp()));
        m_ServerModule->BufferAction(Engine::New<QuickWinCommand>(
            QuickWinCommand::MissionTexts{mission->missionDebugName(), ""}, std::to_string(mission->missionId()), hard,
            count, rolled, "campaign", isAdReward, isTutorial, ticketPrice, time));
    }
    // Published after the claim and the buffering, so a subscriber sees the state with this win
    // already applied.
    auto published = Engine::New<CampaignQuickPlayEvent>();
    published->campaign = mission;
    eventAggregator().Publish(published);
}

}  // namespace Kelvo
