/*
 * Narrows the mission results confirmed by the server to one campaign mission on normal
 * difficulty.
 */
#include "game/liveops/offers/triggers/StarterPackAvailabilityTrigger.h"

#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

void StarterPackAvailabilityTrigger::OnEvent(const Engine::Ref<MissionEndedOnServerEvent>& event) {
    if (event->wasFinishedBefore || didTrigger()) return;
    // The cast gives null for a mission of another mode, so that test must precede the id and the
    // difficulty.
    const auto campaign = event->mission.As<CampaignMission>();
    if (!campaign || campaign->missionId() != m_MissionId ||
        campaign->activeDifficulty() != CampaignMission::Difficulty::Normal)
        return;
    ShowBefore("Kelvo::CampaignScreen");
    TryExecute();
}

}  // namespace Kelvo
