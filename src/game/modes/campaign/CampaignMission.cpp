/*
 * Looks up a mission's stars, daily Hard plays and locks at each call, so nothing here needs
 * refreshing after a win. The lookups go through record(), which picks either the mission's own
 * record or the manager's. The locks combine those results with the previous mission's, found
 * through the manager. Without a manager the difficulty is Normal and the mission has no
 * neighbours.
 */
#include "game/modes/campaign/CampaignMission.h"

#include "game/modes/campaign/CampaignManager.h"

namespace Kelvo {

KELVO_REGISTER(CampaignMission);

CampaignMission::CampaignMission(int32_t id, bool finished, const std::string& mapName)
    : m_OwnRecord(Engine::New<MissionManagerData>(false)) {
    auto row = Engine::New<MissionsConfigRow>();
    row->Deserialize({{"missionId", std::to_string(id)},
                      {"world", "1"},
                      {"district", "1"},
                      {"mission", std::to_string(id)},
                      {"displayNumber", std::to_string(id)},
                      {"levelMission", std::to_string(id)},
                      {"sceneName", mapName},
                      {"heroType", "Assault"},
                      {"wingmanType", "15"},
                      {"tierRequirement", "-1"},
                      // No time limit of its own, so that a timed map runs its own clock rather than none at all.
                      {"timeLimit", "-1"}});
    // The row has to be set before Initialize() reads it. No manager is known yet, so
    // activeDifficulty() answers Normal meanwhile.
    Setup(row, nullptr, nullptr);
    Initialize();
    // One completed challenge is enough for finishedNormal(), which asks for more than zero stars.
    if (finished) m_OwnRecord->SetChallenges(id, {1, 0, 0}, Difficulty::Normal);
}

void CampaignMission::SetCampaignManager(const Engine::Ref<CampaignManager>& campaignManager) {
    // Held weakly: the campaign holds its missions, so a strong reference back would keep both
    // alive forever.
    m_CampaignManager = campaignManager;
}

const MissionManagerData* CampaignMission::record() const {
    // The own record wins even if a manager is set as well. The pointer is borrowed, so use it at
    // once and do not store it.
    if (m_OwnRecord) return m_OwnRecord.get();
    auto manager = m_CampaignManager.Lock();
    return manager && manager->data() ? manager->data().get() : nullptr;
}

CampaignMission::Difficulty CampaignMission::activeDifficulty() const {
    auto manager = m_CampaignManager.Lock();
    return manager ? manager->difficulty() : Difficulty::Normal;
}

int32_t CampaignMission::normalStars() const {
    const auto* data = record();
    return data ? data->GetNormalStars(missionId()) : 0;
}

int32_t CampaignMission::hardStars() const {
    const auto* data = record();
    return data ? data->GetHardStars(missionId()) : 0;
}

int32_t CampaignMission::resetsPurchased() const {
    const auto* data = record();
    return data ? data->GetResetsPurchased(missionId()) : 0;
}

int32_t CampaignMission::remainingHardCampaigns() const {
    const auto* data = record();
    // Without a record the full limit is left. The difference is not clamped at zero, and
    // canPlayHard() tests for more than zero.
    return CampaignManager::HARD_CAMPAIGN_LIMIT - (data ? data->GetHardPlays(missionId()) : 0);
}

int32_t CampaignMission::GetChallengeComplete(int32_t challengeIndex, bool isHard) const {
    const auto* data = record();
    return data ? data->GetChallengeCompletion(missionId(), challengeIndex, isHard) : 0;
}

Engine::Ref<CampaignMission> CampaignMission::previousCampaign() const {
    auto manager = m_CampaignManager.Lock();
    return manager ? manager->GetPreviousCampaign(missionId()) : nullptr;
}

Engine::Ref<CampaignMission> CampaignMission::nextCampaign() const {
    auto manager = m_CampaignManager.Lock();
    return manager ? manager->GetNextCampaign(missionId()) : nullptr;
}

bool CampaignMission::lockedNormal() const {
    const auto previous = previousCampaign();
    if (!previous) return false;
    // A mission with a star of its own stays open whatever the previous one says: previous 0 stars
    // and this one 2 gives unlocked, 0 and 0 gives locked.
    return !previous->finishedNormal() && !finishedNormal();
}

bool CampaignMission::lockedHard() const {
    const auto previous = previousCampaign();
    if (!previous) return isHardModeLocked();
    // Needs a Normal star here first, then a Hard star on either this mission or the previous one.
    // Only a mission without a predecessor asks the mode unlock; later ones depend on the chain.
    return !finishedNormal() || (!previous->finishedHard() && !finishedHard());
}

}  // namespace Kelvo
