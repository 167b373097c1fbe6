/*
 * Compares each mission end reported by the server with the one mission described in the JSON
 * parameter. The mission type picks the branch, and each branch sets its own screen for the offer
 * before the shared call to TryExecute.
 */
#include "game/liveops/offers/triggers/MissionUnlockedTrigger.h"

#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"

namespace Kelvo {

MissionUnlockedTrigger::MissionUnlockedTrigger(Tarnwick::Core::EventAggregator* aggregator,
                                               Engine::Ref<PlayerDetailManager> playerDetail,
                                               const OfferTriggerInfo& info)
    : EventOfferTrigger(aggregator, std::move(playerDetail), info) {
    const Engine::Json data = JsonParameter(info);
    // Any text but the exact "DailyOp" or "Hard", or an absent member, falls back to Campaign and
    // Normal; an absent id reads as 0.
    m_Type = TextMember(data, "type") == "DailyOp" ? MissionType::DailyOp : MissionType::Campaign;
    m_Difficulty = TextMember(data, "difficulty") == "Hard" ? Difficulty::Hard : Difficulty::Normal;
    m_MissionId = IntMember(data, "id");
}

void MissionUnlockedTrigger::OnEvent(const Engine::Ref<MissionEndedOnServerEvent>& event) {
    if (event->wasFinishedBefore) return;
    if (m_Type == MissionType::DailyOp) {
        const auto op = event->mission.As<DailyOpMission>();
        // A mission of another class ends here. The difficulty plays no part for daily operations.
        if (!op || op->dailyOpNumber() != m_MissionId) return;
        ShowBefore("Kelvo::DailyOpsMissionsScreen");
    } else {
        const auto campaign = event->mission.As<CampaignMission>();
        if (!campaign || campaign->activeDifficulty() != m_Difficulty || campaign->missionId() != m_MissionId) return;
        ShowBefore("Kelvo::CampaignScreen");
    }
    TryExecute();
}

}  // namespace Kelvo
