/*
 * Gives an offline mission its bucks reward and answers questions about its progress. Stars, hard
 * plays and challenge results are looked up in the campaign manager's record at each call, so a
 * change there shows at once. The manager is held weakly and locked for each question, and
 * defaults stand in when it is gone.
 */
#include "game/modes/offline/CampaignMissionOffline.h"

#include "engine/core/Random.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/modes/offline/CampaignManagerOffline.h"

namespace Kelvo {

KELVO_REGISTER(CampaignMissionOffline);
KELVO_REGISTER(CampaignDistrictOffline);
KELVO_REGISTER(CampaignWorldOffline);

void CampaignMissionOffline::Initialize() {
    CampaignMissionBase::Initialize();
    ClearHardRewards();
    // Offline a win pays bucks alone: the sum of what the row's set could give, ranges drawn once per build.
    int32_t sum = 0;
    for (const auto& reward : rewards()) {
        if (!reward) continue;
        // A fixed amount wins over the range: a set of 50 and a range that draws 15 adds up to 65.
        sum += reward->amount() != 0
                   ? reward->amount()
                   : Engine::Random::Shared().Range(reward->minNumberForGui(), reward->maxNumberForGui());
    }
    std::vector<Engine::Ref<GameReward>> bucks;
    if (rewardParsing()) {
        auto soft = rewardParsing()->ConvertToGameReward(RewardSetRolls::Record(RewardType::Soft, sum));
        if (soft) {
            soft->SetAsClaimed();
            bucks.push_back(soft);
        }
    }
    // Without a parser or a converted reward the list is empty, and the mission pays nothing.
    ReplaceRewards(std::move(bucks), {});
}

// The pointer is borrowed from the manager's data, so use it at once and never store it.
const MissionManagerData* CampaignMissionOffline::record() const {
    auto manager = m_Manager.Lock();
    return manager && manager->data() ? manager->data().get() : nullptr;
}

int32_t CampaignMissionOffline::normalStars() const {
    const auto* data = record();
    return data ? data->GetNormalStars(missionId()) : 0;
}

int32_t CampaignMissionOffline::remainingHardCampaigns() const {
    const auto* data = record();
    // One recorded play leaves 2; without a record all 3 are left.
    return 3 - (data ? data->GetHardPlays(missionId()) : 0);
}

int32_t CampaignMissionOffline::GetChallengeComplete(int32_t challengeIndex, bool isHard) const {
    const auto* data = record();
    return data ? data->GetChallengeCompletion(missionId(), challengeIndex, isHard) : 0;
}

bool CampaignMissionOffline::lockedNormal() const {
    const auto previous = previousOfflineMission();
    return previous && !previous->finishedNormal();
}

// Looked up by id each time, because a build replaces the mission objects.
Engine::Ref<CampaignMissionOffline> CampaignMissionOffline::previousOfflineMission() const {
    auto manager = m_Manager.Lock();
    return manager ? manager->FindOfflineMission(missionId() - 1) : nullptr;
}

Engine::Ref<CampaignMissionOffline> CampaignMissionOffline::nextOfflineMission() const {
    auto manager = m_Manager.Lock();
    return manager ? manager->FindOfflineMission(missionId() + 1) : nullptr;
}

}  // namespace Kelvo
