/*
 * Ends a raid on the server and leaves the outcome on the shared raid manager. The constructors
 * post just the raid's id, plus the price for a rush; the heroes, lengths and rushed flag stay on
 * the action as public members. On success the reply's rewards are converted and written over the
 * manager's raid fields.
 */
#include "game/start/server/missions/FinishRaidAction.h"

#include "engine/core/Log.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/raids/RaidManager.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

KELVO_REGISTER(FinishRaidAction);

// The hours are a whole-number division that drops the remainder: 5400 seconds give 1, and 3599
// give 0.
FinishRaidAction::FinishRaidAction(Engine::Ref<RaidManager> raidManager, Engine::Ref<GameRewardParsing> rewardParsing,
                                   const Raid& raid)
    : raidId(raid.raidId),
      heroesIds(raid.heroesIds),
      expectedLength(raid.expectedLength),
      expectedLengthInHours(raid.expectedLength / 3600),
      actualLength(raid.actualLength),
      rushed(raid.rushed),
      m_RaidManager(std::move(raidManager)),
      m_RewardParsing(std::move(rewardParsing)) {
    postData["raidId"] = raid.raidId;
}

// Delegation runs the claim's constructor first, so the raid id is already posted when the price
// is added.
FinishRaidAction::FinishRaidAction(Engine::Ref<RaidManager> raidManager, Engine::Ref<GameRewardParsing> rewardParsing,
                                   const Raid& raid, int32_t rushCost)
    : FinishRaidAction(std::move(raidManager), std::move(rewardParsing), raid) {
    cost = rushCost;
    postData["cost"] = CommandText::Int(rushCost);
}

void FinishRaidAction::OnSuccess() {
    const auto& result = serverResult();
    Engine::Log::Info("#Server# DatabaseResult = {}, raid {} finished, success = {}",
                      Tarnwick::Core::DatabaseResultName(result->id), raidId, result->success);
    m_RaidManager->raidRewards =
        m_RewardParsing->ConvertToGameRewards(&result->rewards, &GameRewardParsing::SortRewards, false);
    // A reply without an ad reward stores an empty reference, which clears one left by an earlier
    // raid.
    m_RaidManager->raidWatchAdReward =
        result->watchAdReward ? m_RewardParsing->ConvertToGameReward(result->watchAdReward) : Engine::Ref<GameReward>();
    m_RaidManager->rewardsClaimed = false;
    m_RaidManager->waitingForDataFromServer = false;
    m_RaidManager->successRaid = result->success;
}

}  // namespace Kelvo
