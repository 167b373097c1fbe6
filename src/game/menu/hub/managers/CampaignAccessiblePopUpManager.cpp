/*
 * Bridges an event to a toast through a queue. OnMissionAccessible only appends to m_ToShow;
 * DoUpdate looks at the queue on each update and hands the front entry to the overlay once its
 * game object is inactive. InitAsync adds the subscription that fills the queue and Dispose
 * removes it.
 */
#include "game/menu/hub/managers/CampaignAccessiblePopUpManager.h"

#include "engine/scene/GameObject.h"
#include "game/menu/shell/MissionAccessibleOverlay.h"
#include "game/modes/campaign/accessible/CampaignMissionAccessibleManager.h"

namespace Kelvo {

KELVO_REGISTER(CampaignAccessiblePopUpManager);

void CampaignAccessiblePopUpManager::Construct(
    Engine::Ref<CampaignMissionAccessibleManager> campaignMissionAccessibleManager,
    Engine::Ref<MissionAccessibleOverlay> missionAccessiblePopUpOverlay) {
    m_CampaignMissionAccessibleManager = std::move(campaignMissionAccessibleManager);
    m_MissionAccessiblePopUpOverlay = std::move(missionAccessiblePopUpOverlay);
}

Engine::Task<> CampaignAccessiblePopUpManager::InitAsync() {
    // Subscribed before the base initialization is awaited, so a mission that opens during that
    // wait is queued too.
    m_CampaignMissionAccessibleManager->MissionAccessAble.Add(this,
                                                              &CampaignAccessiblePopUpManager::OnMissionAccessible);
    co_await GameManager::InitAsync();
}

void CampaignAccessiblePopUpManager::Dispose() {
    if (m_CampaignMissionAccessibleManager)
        m_CampaignMissionAccessibleManager->MissionAccessAble.Remove(
            this, &CampaignAccessiblePopUpManager::OnMissionAccessible);
    GameManager::Dispose();
}

void CampaignAccessiblePopUpManager::OnMissionAccessible(Engine::Ref<CampaignMission> campaign, Difficulty difficulty) {
    m_ToShow.push_back({std::move(campaign), difficulty});
}

void CampaignAccessiblePopUpManager::DoUpdate() {
    GameManager::DoUpdate();
    // Two missions opened together are shown in turn: the first on an update that finds the
    // overlay inactive, the second once that toast has deactivated it.
    if (m_ToShow.empty() || !m_MissionAccessiblePopUpOverlay ||
        m_MissionAccessiblePopUpOverlay->gameObject().activeSelf())
        return;
    Data next = std::move(m_ToShow.front());
    m_ToShow.pop_front();
    m_MissionAccessiblePopUpOverlay->ShowOverlay(std::move(next.campaign), next.difficulty);
}

}  // namespace Kelvo
