/*
 * Counts rewarded ads closed under the task's own placement. Init picks the placement and texts
 * from the rewards and then listens to AdClosed. StartWatchingAd asks for an ad with that
 * placement, and OnAdClosed adds one when the same placement comes back as rewarded.
 */
#include "game/model/dailytasks/kinds/DailyTaskWatchAd.h"

#include <algorithm>

#include "game/model/dailytasks/DailyTaskServices.h"
#include "game/model/objectives/PostedValues.h"
#include "game/model/rewards/GameRewards.h"
#include "game/start/ads/AdvertisementManager.h"

namespace Kelvo {

KELVO_REGISTER(DailyTaskWatchAd);

namespace {

template <class Kind>
bool AnyOf(const std::vector<Engine::Ref<GameReward>>& rewards) {
    return std::ranges::any_of(rewards, [](const Engine::Ref<GameReward>& reward) { return reward.Is<Kind>(); });
}

}  // namespace

void DailyTaskWatchAd::Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) {
    DailyTask::Init(std::move(record), std::move(predecessor));
    // Runs before the subscription, so OnAdClosed compares against the final m_Source.
    ChooseWording();
    m_AdvertisementManager->AdClosed.Add(this, &DailyTaskWatchAd::OnAdClosed);
}

void DailyTaskWatchAd::Dispose() {
    DailyTask::Dispose();
    // This listener is not among the disposables, so it has to be removed by hand.
    if (m_AdvertisementManager) m_AdvertisementManager->AdClosed.RemoveAll(this);
}

void DailyTaskWatchAd::ChooseWording() {
    // The order is a precedence: rewards with both energy and hard currency get the energy
    // wording. With no match the defaults from the header stay.
    if (AnyOf<GameRewardEnergy>(rewards())) {
        m_TextId = "ID_DailyTaskWatchVideoForEnergy";
        m_InstantTextId = "ID_DailyTaskGetEnergy";
        m_Source = "Task_Energy";
    } else if (AnyOf<GameRewardHard>(rewards())) {
        m_TextId = "ID_DailyTaskWatchVideoForGold";
        m_InstantTextId = "ID_DailyTaskGetGold";
        m_Source = "Task_Gold";
    } else if (AnyOf<GameRewardIntel>(rewards())) {
        m_TextId = "ID_DailyTaskWatchVideoForIntel";
        m_InstantTextId = "ID_DailyTaskGetIntel";
        m_Source = "Task_Intel";
    }
}

bool DailyTaskWatchAd::canBeShownToPlayer() const {
    // A completed task needs no further ad, so it shows even when none is available.
    return isCompleted() || (m_AdvertisementManager && m_AdvertisementManager->isAdAvailable());
}

void DailyTaskWatchAd::StartWatchingAd() { m_AdvertisementManager->WatchAd(m_Source); }

void DailyTaskWatchAd::OnAdClosed(const std::string& placement, bool rewarded) {
    PostedValues::Guarded("DailyTaskWatchAd", [&] {
        if (rewarded && placement == m_Source) Increment(1);
    });
}

}  // namespace Kelvo
